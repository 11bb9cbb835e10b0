// What a display binding is told: peers are made when a control first shows, and die
// children first.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

using vcl::TComponent;
using vcl::TControlKind;
using vcl::TControlPeer;
using vcl::TPeerChange;
using vcl::TWinControl;

namespace {

// Every FakePeer and the FakeFactory write into this one Log by reference. Each vector keeps
// events in the order they happened, so tests can compare whole sequences or look for single
// entries.
struct Log {
    std::vector<std::string> created;
    std::vector<std::string> destroyed;
    std::vector<std::pair<std::string, TControlKind>> kinds;
    std::vector<std::pair<std::string, TPeerChange>> changes;
    // This is counted so a test can tell whether a memo's content was read out of its editor; the
    // factory seeds text without counting.
    int text_reads = 0;  // of any peer's Text
};

// The peer keeps only the control's name, taken when it is built, so its destructor can log that
// name without reaching back to the control.
class FakePeer final : public TControlPeer {
public:
    FakePeer(TWinControl& control, Log& log) : name_(control.Name()), log_(log) { log_.created.push_back(name_); }
    ~FakePeer() override { log_.destroyed.push_back(name_); }
    void Changed(TPeerChange change) override { log_.changes.emplace_back(name_, change); }
    // The memo reads its lines through this, so setting text in a test acts as typing into the
    // editor.
    std::string Text() const override {
        ++log_.text_reads;
        return text;
    }
    std::string text;

private:
    std::string name_;
    Log& log_;
};

class FakeFactory final : public vcl::TPeerFactory {
public:
    explicit FakeFactory(Log& log) : log_(log) {}
    // The kind is logged before the peer is built, so kinds follows the same order as created. A
    // memo's peer starts with its StoredText, which is how a new editor shows lines kept while
    // there was none.
    std::unique_ptr<TControlPeer> CreatePeer(TWinControl& control, TControlKind kind) override {
        log_.kinds.emplace_back(control.Name(), kind);
        auto peer = std::make_unique<FakePeer>(control, log_);
        if (kind == TControlKind::Memo) peer->text = dynamic_cast<vcl::TMemo&>(control).StoredText();
        return peer;
    }

private:
    Log& log_;
};

struct PeerTest : ::testing::Test {
    Log log;
    FakeFactory factory{log};
    const vcl::TScopedPeerFactory installed{&factory};  // goes after the controls
    // This owns every control Make builds. TearDown resets it so the controls and their peers go
    // while log and factory, declared earlier, still exist.
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    // Members initialise in declaration order, so owner exists before the first Make. Panel holds
    // Shown and Hidden, and Memo sits in Hidden.
    vcl::TForm* form = Make<vcl::TForm>(nullptr, "Form");
    vcl::TPanel* panel = Make<vcl::TPanel>(form, "Panel");
    vcl::TFrame* shown = Make<vcl::TFrame>(panel, "Shown");
    vcl::TFrame* hidden = Make<vcl::TFrame>(panel, "Hidden");
    vcl::TMemo* memo = Make<vcl::TMemo>(hidden, "Memo");

    // Hiding first keeps the later form->Show away from Hidden and Memo. "first" is added while
    // Memo has no peer, so it is held as stored text.
    void SetUp() override {
        hidden->Hide();
        memo->Lines()->Add("first");
    }
    void TearDown() override {
        owner.reset();
    }
    template <typename Control>
    Control* Make(TWinControl* parent, const char* name) {
        Control* control;
        // Forms take a second argument, 0; if constexpr keeps that constructor from being
        // instantiated for other control types.
        if constexpr (std::is_base_of_v<vcl::TCustomForm, Control>)
            control = new Control(owner.get(), 0);
        else
            control = new Control(owner.get());
        // The name is set first so any peer made from here on records it.
        control->SetName(name);
        control->SetParent(parent);
        return control;
    }
    FakePeer* PeerOf(TWinControl* control) { return static_cast<FakePeer*>(control->Peer()); }
};

// Peers come parents first and in sibling order, and none are made for the hidden subtree.
TEST_F(PeerTest, NothingIsMadeBeforeTheWindowShows) {
    EXPECT_TRUE(log.created.empty());
    form->Show();
    EXPECT_EQ(log.created, (std::vector<std::string>{"Form", "Panel", "Shown"}));
    EXPECT_FALSE(hidden->HandleAllocated()) << "a hidden frame costs nothing";
}

TEST_F(PeerTest, AFrameGetsItsPeersWhenFirstShownAndKeepsThemWhenHidden) {
    form->Show();
    hidden->Show();
    EXPECT_EQ(log.created.back(), "Memo");
    ASSERT_TRUE(memo->HandleAllocated());
    hidden->Hide();
    EXPECT_TRUE(memo->HandleAllocated());
    EXPECT_TRUE(log.destroyed.empty());
}

// Setting text to "typed\nby hand" gives two lines, with "by hand" at index 1. Add appends to that
// and reports Text to Memo's peer.
TEST_F(PeerTest, AMemosLinesReadWhatItsEditorHolds) {
    form->Show();
    hidden->Show();
    EXPECT_EQ(PeerOf(memo)->text, "first") << "the editor starts with the stored lines";
    PeerOf(memo)->text = "typed\nby hand";
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Get(1), "by hand");
    memo->Lines()->Add("added");
    EXPECT_EQ(memo->StoredText(), "typed\nby hand\nadded") << "code edits what the user typed";
    EXPECT_EQ(log.changes.back(), (std::pair<std::string, TPeerChange>{"Memo", TPeerChange::Text}));
}

// Only Memo's peer is remade. The text read from it becomes the stored lines, "typed\n" with its
// line break, and seeds the new peer.
TEST_F(PeerTest, MovingToAnotherParentRemakesThePeerAndKeepsTheText) {
    form->Show();
    hidden->Show();
    PeerOf(memo)->text = "typed";
    memo->SetParent(shown);
    EXPECT_EQ(log.destroyed, std::vector<std::string>{"Memo"});
    EXPECT_EQ(memo->Lines()->Text(), "typed\n");
    EXPECT_EQ(PeerOf(memo)->text, "typed");
}

// After the clear, only the five peers destroyed by delete form are logged. Only
// child-before-parent pairs and Form last are checked, so Shown and Hidden may go in either order.
TEST_F(PeerTest, PeersDieChildrenFirst) {
    form->Show();
    hidden->Show();
    log.destroyed.clear();
    delete form;
    ASSERT_EQ(log.destroyed.size(), 5u);
    const auto position = [&](const std::string& name) {
        return std::find(log.destroyed.begin(), log.destroyed.end(), name) - log.destroyed.begin();
    };
    EXPECT_LT(position("Memo"), position("Hidden"));
    EXPECT_LT(position("Hidden"), position("Panel"));
    EXPECT_LT(position("Shown"), position("Panel"));
    EXPECT_EQ(log.destroyed.back(), "Form");
}

// Each expected change need only appear somewhere; order and extra changes are not checked. Hidden
// has no peer, and its BringToFront is expected as ZOrder on its parent Panel.
TEST_F(PeerTest, TheModelTellsItsPeersWhatChanged) {
    form->Show();
    log.changes.clear();
    panel->SetCaption("Caption");
    shown->SetBounds(1, 2, 3, 4);
    hidden->BringToFront();
    form->Hide();
    const std::vector<std::pair<std::string, TPeerChange>> expected{
        {"Panel", TPeerChange::Text}, {"Shown", TPeerChange::Bounds}, {"Panel", TPeerChange::ZOrder},
        {"Form", TPeerChange::Visible}};
    for (const auto& change : expected)
        EXPECT_NE(std::find(log.changes.begin(), log.changes.end(), change), log.changes.end()) << change.first;
}

// Shown, a frame, is active first; SelectNext(true) moves to Button inside it and tells Button's
// peer Focus.
TEST_F(PeerTest, ShowingTheWindowFocusesTheFirstControlOfItsCycle) {
    auto* button = Make<vcl::TButton>(shown, "Button");
    form->Show();
    EXPECT_EQ(form->ActiveControl(), shown) << "a frame is a stop of its own";
    form->SelectNext(true);
    EXPECT_EQ(form->ActiveControl(), button);
    EXPECT_NE(std::find(log.changes.begin(), log.changes.end(),
                        std::pair<std::string, TPeerChange>{"Button", TPeerChange::Focus}),
              log.changes.end());
}

}  // namespace

namespace {

// Peers are made depth-first: Button and Plain follow Shown before Hidden, whose subtree comes
// only with hidden->Show. Frames ask for Scrolling, and a plain TWinControl asks for Container.
TEST_F(PeerTest, EachControlAsksForThePeerOfItsKind) {
    auto* button = Make<vcl::TButton>(shown, "Button");
    auto* plain = Make<TWinControl>(shown, "Plain");
    form->Show();
    hidden->Show();
    const std::vector<std::pair<std::string, TControlKind>> expected{
        {"Form", TControlKind::Form},          {"Panel", TControlKind::Panel},          {"Shown", TControlKind::Scrolling},
        {"Button", TControlKind::Button},      {"Plain", TControlKind::Container},      {"Hidden", TControlKind::Scrolling},
        {"Memo", TControlKind::Memo}};
    EXPECT_EQ(log.kinds, expected);
    EXPECT_TRUE(button->HandleAllocated() && plain->HandleAllocated());
}

// Each of the memo's own properties reaches its peer as a change of its own, and only as that.
TEST_F(PeerTest, EveryMemoSetterTellsItsOwnChange) {
    form->Show();
    hidden->Show();
    struct Row {
        const char* setter;
        void (*set)(vcl::TMemo&);
        TPeerChange change;
    };
    const Row rows[] = {
        {"SetReadOnly", [](vcl::TMemo& m) { m.SetReadOnly(true); }, TPeerChange::ReadOnly},
        {"SetWordWrap", [](vcl::TMemo& m) { m.SetWordWrap(false); }, TPeerChange::WordWrap},
        {"SetWantTabs", [](vcl::TMemo& m) { m.SetWantTabs(true); }, TPeerChange::WantTabs},
        {"SetWantReturns", [](vcl::TMemo& m) { m.SetWantReturns(false); }, TPeerChange::WantReturns},
        {"SetScrollBars", [](vcl::TMemo& m) { m.SetScrollBars(vcl::TScrollStyle::ssBoth); }, TPeerChange::ScrollBars},
        {"Lines", [](vcl::TMemo& m) { m.Lines()->Add("more"); }, TPeerChange::Text},
    };
    // Clearing before each setter and comparing with a one-entry vector proves the setter reports
    // its own change once and nothing else.
    for (const Row& row : rows) {
        log.changes.clear();
        row.set(*memo);
        EXPECT_EQ(log.changes, (std::vector<std::pair<std::string, TPeerChange>>{{"Memo", row.change}})) << row.setter;
    }
}

}  // namespace

namespace {

// A memo's text is read out of its editor when its handle alone goes, to be shown again by the
// next one; when the memo goes too, the text is never needed again and is not read at all.
struct HandleGoes {
    const char* name;
    void (*take)(PeerTest&);
    // This is true when the memo still exists after take, so its text must have been read out and
    // kept.
    bool memo_outlives_it;
};

void PrintTo(const HandleGoes& row, std::ostream* out) { *out << row.name; }

const HandleGoes HandleCases[] = {
    {"FrameHandleDestroyed", [](PeerTest& t) { t.hidden->DestroyHandle(); }, true},
    {"OwnHandleDestroyed", [](PeerTest& t) { t.memo->DestroyHandle(); }, true},
    {"MemoDestroyed", [](PeerTest& t) { delete t.memo; }, false},
    {"FrameDestroyed", [](PeerTest& t) { delete t.hidden; }, false},
    {"FormDestroyed", [](PeerTest& t) { delete t.form; }, false},
    {"OwnerDestroyed", [](PeerTest& t) { t.owner.reset(); }, false},
};

struct MemoHandle : PeerTest, ::testing::WithParamInterface<HandleGoes> {};

TEST_P(MemoHandle, TextIsKeptOnlyForAMemoThatOutlivesIt) {
    const HandleGoes& row = GetParam();
    form->Show();
    hidden->Show();
    ASSERT_TRUE(memo->HandleAllocated());
    PeerOf(memo)->text = "typed";
    // These are reset so only what row.take causes is counted.
    log.destroyed.clear();
    log.text_reads = 0;
    row.take(*this);
    EXPECT_NE(std::find(log.destroyed.begin(), log.destroyed.end(), "Memo"), log.destroyed.end())
        << "the memo's peer went";
    if (row.memo_outlives_it) {
        EXPECT_EQ(log.text_reads, 1) << "reads of the editor's text";
        EXPECT_EQ(memo->StoredText(), "typed");
        memo->HandleNeeded();
        EXPECT_EQ(PeerOf(memo)->text, "typed") << "the next editor shows it again";
    } else {
        EXPECT_EQ(log.text_reads, 0) << "reads of the editor's text of a memo being destroyed";
    }
}

// The row's name becomes the test name's suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Memo, MemoHandle, ::testing::ValuesIn(HandleCases),
                         [](const ::testing::TestParamInfo<HandleGoes>& info) { return info.param.name; });

}  // namespace
