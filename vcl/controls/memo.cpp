/*
 * Keeps a memo's text as a list of lines, with two sources. While a peer exists its text, split
 * into lines, is the current value; otherwise `stored_lines_` is. `TMemoStrings` is the `Lines`
 * object: each edit copies the current lines, changes the copy and hands the whole list back
 * through `SetLines`, which stores it and reports a `Text` change to the peer. `PeerDestroying`
 * copies the peer's text into `stored_lines_` so a recreated handle can pick it up. The other
 * setters each store a field and report their own peer change.
 */
#include "vcl/memo.h"

#include <climits>

#include "vcl/class_table_builders.h"

namespace vcl {

// The memo's Lines: every operation goes through the memo, which asks its editor.
class TMemo::TMemoStrings final : public TStrings {
public:
    // Holds a reference rather than a pointer. The memo owns this object through `lines_`, so the
    // referenced memo is alive for as long as this object is.
    explicit TMemoStrings(TMemo& memo) : memo_(memo) {}

    const TClassInfo& ClassType() const override { return TStrings::ClassInfo; }
    int Count() const override { return static_cast<int>(memo_.CurrentLines().size()); }
    // Every read re-fetches all lines, which splits the whole peer text when a peer exists, so
    // reading N lines one by one costs N full splits.
    std::string Get(int index) const override {
        const auto lines = memo_.CurrentLines();
        CheckIndex(index, static_cast<int>(lines.size()));
        return lines[static_cast<std::size_t>(index)];
    }
    // The index is checked against the current line count before the copy is changed, and the full
    // list is then written back through `SetLines`.
    void Put(int index, std::string_view line) override {
        auto lines = memo_.CurrentLines();
        CheckIndex(index, static_cast<int>(lines.size()));
        lines[static_cast<std::size_t>(index)] = line;
        memo_.SetLines(std::move(lines));
    }
    // The bound is one more than the line count, so an index equal to `Count` is accepted and
    // appends. With 3 lines, index 3 passes the check and the new line goes last.
    void Insert(int index, std::string_view line) override {
        auto lines = memo_.CurrentLines();
        CheckIndex(index, static_cast<int>(lines.size()) + 1);
        lines.insert(lines.begin() + index, std::string(line));
        memo_.SetLines(std::move(lines));
    }
    void Delete(int index) override {
        auto lines = memo_.CurrentLines();
        CheckIndex(index, static_cast<int>(lines.size()));
        lines.erase(lines.begin() + index);
        memo_.SetLines(std::move(lines));
    }
    // Hands over an empty list, so the stored copy is emptied and a `Text` change is still
    // reported.
    void Clear() override { memo_.SetLines({}); }
    void SetStrings(const std::vector<std::string>& lines) override { memo_.SetLines(lines); }

private:
    TMemo& memo_;
};

namespace {

// Maps the streamed identifier of each scroll style to its enum value for the `ScrollBars`
// property.
constexpr TIdentEntry ScrollStyles[] = {
    {"ssNone", static_cast<int>(TScrollStyle::ssNone)},
    {"ssHorizontal", static_cast<int>(TScrollStyle::ssHorizontal)},
    {"ssVertical", static_cast<int>(TScrollStyle::ssVertical)},
    {"ssBoth", static_cast<int>(TScrollStyle::ssBoth)},
};

constexpr TIdentEntry CharCases[] = {
    {"ecNormal", static_cast<int>(TEditCharCase::ecNormal)},
    {"ecUpperCase", static_cast<int>(TEditCharCase::ecUpperCase)},
    {"ecLowerCase", static_cast<int>(TEditCharCase::ecLowerCase)},
};

constexpr TIdentEntry BorderStyles[] = {
    {"bsNone", static_cast<int>(TEditBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TEditBorderStyle::bsSingle)},
};

// Streaming table: each entry names a property and the setter it is routed to. `MaxLength` is
// limited to the range 0 to `INT_MAX`.
constexpr TPropertyInfo MemoProperties[] = {
    ObjectProperty<&TMemo::Lines>("Lines"),
    StringProperty<&TMemo::SetImeName>("ImeName"),
    BooleanProperty<&TMemo::SetWordWrap>("WordWrap"),
    EnumProperty<&TMemo::SetScrollBars>("ScrollBars", ScrollStyles),
    BooleanProperty<&TMemo::SetReadOnly>("ReadOnly"),
    BooleanProperty<&TMemo::SetWantReturns>("WantReturns"),
    BooleanProperty<&TMemo::SetWantTabs>("WantTabs"),
    EnumProperty<&TMemo::SetAlignment>("Alignment", TextAlignmentIdents),
    EnumProperty<&TMemo::SetBorderStyle>("BorderStyle", BorderStyles),
    EnumProperty<&TMemo::SetCharCase>("CharCase", CharCases),
    BooleanProperty<&TMemo::SetHideSelection>("HideSelection"),
    IntegerProperty<&TMemo::SetMaxLength>("MaxLength", {}, {0, INT_MAX}),
    BooleanProperty<&TMemo::SetOEMConvert>("OEMConvert"),
    StringProperty<&TMemo::SetTextHint>("TextHint"),
    EventProperty<&TMemo::SetOnChange>("OnChange"),
};

// Puts a newline only between lines, never after the last. For example, {"a","b"} gives "a\nb",
// and both an empty list and {""} give an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace

constinit const TClassInfo TMemo::ClassInfo{.Name = "TMemo",
                                            .Parent = &TWinControl::ClassInfo,
                                            .Create = CreateInstance<TMemo>,
                                            .Properties = MemoProperties};

// `lines_` is built with a reference to this memo, so `Lines()` works from construction on, before
// any peer exists.
TMemo::TMemo(TComponent* owner) : TWinControl(owner), lines_(std::make_unique<TMemoStrings>(*this)) {
    SetBounds(0, 0, 185, 89);
    SetColorDefault(clWindow, false);
    SetTabStop(true);
}

TMemo::~TMemo() = default;

TStrings* TMemo::Lines() const noexcept { return lines_.get(); }

// The peer's text wins whenever a peer exists; `stored_lines_` is consulted only without one.
std::vector<std::string> TMemo::CurrentLines() const {
    if (const TControlPeer* peer = Peer()) return SplitLines(peer->Text());
    return stored_lines_;
}

// Always writes the stored copy, even while a peer exists, and leaves the rest to the `Text`
// change report.
void TMemo::SetLines(std::vector<std::string> lines) {
    stored_lines_ = std::move(lines);
    PeerChanged(TPeerChange::Text);
}

std::string TMemo::Text() const { return JoinLines(CurrentLines()); }

void TMemo::SetText(std::string_view text) { SetLines(SplitLines(text)); }

// Reads `stored_lines_` directly and skips the peer, unlike `Text`.
std::string TMemo::StoredText() const { return JoinLines(stored_lines_); }

// Walks the parent chain, starting with this memo, and then the owner chain. Any control or
// component flagged `csDestroying` makes the answer true.
bool TMemo::DestructionUnderWay() const noexcept {
    for (const TControl* control = this; control; control = control->Parent())
        if (control->ComponentState() & csDestroying) return true;
    for (const TComponent* component = Owner(); component; component = component->Owner())
        if (component->ComponentState() & csDestroying) return true;
    return false;
}

void TMemo::PeerDestroying() {
    // A memo on its way out never shows its text again, and copying and splitting all of it
    // (100 MB in a memo) would only hold up the exit. One whose handle alone goes keeps it for
    // the next one.
    if (DestructionUnderWay()) {
        stored_lines_ = {};
        return;
    }
    // Only the handle is going, so the text is copied from the peer while it can still be read.
    stored_lines_ = CurrentLines();
}

void TMemo::SetWordWrap(bool word_wrap) {
    word_wrap_ = word_wrap;
    PeerChanged(TPeerChange::WordWrap);
}

void TMemo::SetScrollBars(TScrollStyle scroll_bars) {
    scroll_bars_ = scroll_bars;
    PeerChanged(TPeerChange::ScrollBars);
}

void TMemo::SetReadOnly(bool read_only) {
    read_only_ = read_only;
    PeerChanged(TPeerChange::ReadOnly);
}

void TMemo::SetWantReturns(bool want_returns) {
    want_returns_ = want_returns;
    PeerChanged(TPeerChange::WantReturns);
}

void TMemo::SetWantTabs(bool want_tabs) {
    want_tabs_ = want_tabs;
    PeerChanged(TPeerChange::WantTabs);
}

// Every key except Enter is wanted; Enter is wanted only when `WantReturns` is set.
bool TMemo::WantsKey(TDialogKey key) const noexcept { return key != TDialogKey::Enter || want_returns_; }

std::unique_ptr<TControlPeer> TMemo::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::Memo);
}

}  // namespace vcl
