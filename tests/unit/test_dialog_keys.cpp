// The keys a window handles for its focused control: the arrow keys move the focus among the
// controls inside the focused control's parent, in Tab order, tab stop or not, wrapping there;
// Enter clicks a focused push button; a memo keeps what it uses itself.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

using vcl::TDialogKey;
using vcl::TFocusMove;
using vcl::TWinControl;

namespace {

// Counts the clicks of each button it is the click handler of.
class ClickLog final : public vcl::TObject {
public:
    static void Clicked(vcl::TObject* instance, vcl::TObject* sender) {
        ++static_cast<ClickLog*>(instance)->counts[sender];
    }
    std::map<const vcl::TObject*, int> counts;
};

// The shape of the program's window: a strip of three buttons, a strip of controls that cannot
// all take the focus, and a client panel with three frames, the second shown.
class DialogKeyWindow {
public:
    DialogKeyWindow() {
        auto* strip = Add<vcl::TPanel>(form, "Panel1");
        for (const char* name : {"Button1", "Button2", "Button3"}) Add<vcl::TButton>(strip, name);
        auto* mixed = Add<vcl::TPanel>(form, "Panel2");
        Add<vcl::TButton>(mixed, "Plain");
        Add<vcl::TButton>(mixed, "Disabled")->SetEnabled(false);
        Add<vcl::TButton>(mixed, "Hidden")->Hide();
        Add<vcl::TButton>(mixed, "NoTabStop")->SetTabStop(false);
        auto* client = Add<vcl::TPanel>(form, "Panel3");
        for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
            auto* frame = Add<vcl::TFrame>(client, name);
            Add<vcl::TButton>(frame, "Button1", name);
            Add<vcl::TMemo>(frame, "Memo1", name);
            if (std::string(name) != "Frame2") frame->Hide();
        }
    }

    TWinControl* At(const std::string& path) const { return controls.at(path); }
    std::string PathOf(const TWinControl* control) const {
        for (const auto& [path, entry] : controls)
            if (entry == control) return path;
        return control ? "(unnamed)" : "(none)";
    }
    int Clicks(const std::string& path) const {
        const auto found = clicks.counts.find(At(path));
        return found == clicks.counts.end() ? 0 : found->second;
    }

    std::unique_ptr<vcl::TComponent> owner = std::make_unique<vcl::TComponent>(nullptr);
    vcl::TForm* form = new vcl::TForm(owner.get(), 0);

private:
    template <typename Control>
    Control* Add(TWinControl* parent, const char* name, const char* within = nullptr) {
        // Each frame owns its controls, so their names repeat across frames as in the program.
        vcl::TComponent* owner_of_it = within ? static_cast<vcl::TComponent*>(parent) : owner.get();
        auto* control = new Control(owner_of_it);
        control->SetName(name);
        control->SetParent(parent);
        const std::string path = within ? std::string(within) + "/" + name : std::string(name);
        controls[path] = control;
        control->SetOnClick(vcl::TNotifyEvent{&clicks, &ClickLog::Clicked});
        return control;
    }

    std::map<std::string, TWinControl*> controls;
    ClickLog clicks;
};

struct DialogKeyCase {
    const char* focused;
    TDialogKey key;
    const char* focused_after;
    bool used;  // false: the key is left to the control (or to nothing)
    const char* clicked = nullptr;
};

void PrintTo(const DialogKeyCase& row, std::ostream* out) {
    *out << row.focused << " + key " << static_cast<int>(row.key);
}

const DialogKeyCase DialogKeyCases[] = {
    // The top strip: on to the neighbour, wrapping inside the strip, never into the frames.
    {"Button1", TDialogKey::Right, "Button2", true},
    {"Button2", TDialogKey::Down, "Button3", true},
    {"Button3", TDialogKey::Right, "Button1", true},
    {"Button1", TDialogKey::Left, "Button3", true},
    {"Button2", TDialogKey::Up, "Button1", true},
    // What cannot take the focus is passed over; what is no tab stop is not.
    {"Plain", TDialogKey::Right, "NoTabStop", true},
    {"NoTabStop", TDialogKey::Left, "Plain", true},
    {"NoTabStop", TDialogKey::Down, "Plain", true},
    // The shown frame leads into itself; going back from it wraps past the hidden frames.
    {"Frame2", TDialogKey::Right, "Frame2/Button1", true},
    {"Frame2", TDialogKey::Down, "Frame2/Button1", true},
    {"Frame2", TDialogKey::Left, "Frame2/Memo1", true},
    {"Frame2/Memo1", TDialogKey::Left, "Frame2/Memo1", false},
    // Inside the frame: its button and memo only.
    {"Frame2/Button1", TDialogKey::Right, "Frame2/Memo1", true},
    {"Frame2/Button1", TDialogKey::Left, "Frame2/Memo1", true},
    {"Frame2/Button1", TDialogKey::Up, "Frame2/Memo1", true},
    // The memo keeps its caret keys and its line breaks.
    {"Frame2/Memo1", TDialogKey::Right, "Frame2/Memo1", false},
    {"Frame2/Memo1", TDialogKey::Down, "Frame2/Memo1", false},
    {"Frame2/Memo1", TDialogKey::Enter, "Frame2/Memo1", false},
    // Enter clicks the focused button, and only that one; a frame has no use for it.
    {"Button2", TDialogKey::Enter, "Button2", true, "Button2"},
    {"Frame2/Button1", TDialogKey::Enter, "Frame2/Button1", true, "Frame2/Button1"},
    {"Frame2", TDialogKey::Enter, "Frame2", false},
};

class DialogKeys : public ::testing::TestWithParam<DialogKeyCase> {};

TEST_P(DialogKeys, MoveTheFocusOrClick) {
    const DialogKeyCase& row = GetParam();
    DialogKeyWindow window;
    window.form->SetActiveControl(window.At(row.focused));
    EXPECT_EQ(window.form->DialogKey(row.key), row.used);
    EXPECT_EQ(window.PathOf(window.form->ActiveControl()), row.focused_after);
    for (const char* button : {"Button1", "Button2", "Button3", "Frame2/Button1"})
        EXPECT_EQ(window.Clicks(button), row.clicked && std::string(row.clicked) == button ? 1 : 0) << button;
}

INSTANTIATE_TEST_SUITE_P(Table, DialogKeys, ::testing::ValuesIn(DialogKeyCases));

TEST(DialogKeysWithoutReturns, EnterOnAMemoThatWantsNoReturnsClicksNothing) {
    DialogKeyWindow window;
    auto* memo = static_cast<vcl::TMemo*>(window.At("Frame2/Memo1"));
    memo->SetWantReturns(false);
    window.form->SetActiveControl(memo);
    EXPECT_FALSE(window.form->DialogKey(TDialogKey::Enter)) << "the window has no default button";
    EXPECT_EQ(window.Clicks("Frame2/Button1"), 0);
}

TEST(DialogKeysFocusMove, TheKeyboardsMovesAreToldFromDirectOnes) {
    DialogKeyWindow window;
    vcl::TForm& form = *window.form;
    form.SetActiveControl(window.At("Button2"));
    EXPECT_EQ(form.FocusMove(), TFocusMove::Direct);
    form.DialogKey(TDialogKey::Right);
    EXPECT_EQ(form.FocusMove(), TFocusMove::Forward);
    form.DialogKey(TDialogKey::Up);
    EXPECT_EQ(form.FocusMove(), TFocusMove::Backward);
    form.SelectNext(true);
    EXPECT_EQ(form.FocusMove(), TFocusMove::Forward);
    form.SelectNext(false);
    EXPECT_EQ(form.FocusMove(), TFocusMove::Backward);
    window.At("Frame2/Memo1")->SetFocus();
    EXPECT_EQ(form.FocusMove(), TFocusMove::Direct);
}

TEST(DialogKeysFocusMove, AWindowOpensWithoutTheKeyboardsMark) {
    DialogKeyWindow window;
    window.form->Show();
    EXPECT_EQ(window.PathOf(window.form->ActiveControl()), "Button1");
    EXPECT_EQ(window.form->FocusMove(), TFocusMove::Direct);
}

}  // namespace
