// What every component and control stores beside its own class's properties: Tag, the
// standard events (kept, bound to the form's methods, and those the model fires), margins and
// padding as alignment honours them, and the values kept as they are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/standard_classes.h"
#include "vcl/stdctrls.h"

namespace {

// What handlers saw that outlives the form they belong to.
std::vector<std::string> outside_log;

// A designed form with handlers, as a program declares them; each records what ran.
class TEventsForm : public vcl::TForm {
    // The class info defined below links this form's published methods to its name, so stored
    // handler names can be found.
    VCL_CLASS(TEventsForm)

public:
    TEventsForm() : vcl::TForm(nullptr, 0) {}
    std::vector<std::string> log;
    // Each handler logs the sender's name, so a test can tell which control fired.
    void Entered(vcl::TObject* sender) { log.push_back("enter " + Named(sender)); }
    void Exited(vcl::TObject* sender) { log.push_back("exit " + Named(sender)); }
    void Shown(vcl::TObject* sender) { log.push_back("show " + Named(sender)); }
    void Hidden(vcl::TObject* sender) { log.push_back("hide " + Named(sender)); }
    void Other(vcl::TObject*) { log.push_back("other"); }
    // Writes to the file-level log, so a test can check afterwards whether it ran while the form
    // was being destroyed.
    void ExitedOutside(vcl::TObject*) { outside_log.push_back("exit"); }
    // Destroys the control that is to take the focus next, as a handler may.
    void ExitedDestroyingNext(vcl::TObject* sender) {
        log.push_back("exit " + Named(sender));
        delete FindComponent("Second");
    }

private:
    // Gives "?" for a sender that is not a component, so a log line never needs a null name.
    static std::string Named(vcl::TObject* sender) {
        auto* component = dynamic_cast<vcl::TComponent*>(sender);
        return component ? component->Name() : "?";
    }
};

// Only the methods listed here can be named by a stored event. A stored name missing from this
// table, such as Exitted below, is reported as a method not found in TEventsForm.
constexpr vcl::TMethodInfo EventsFormMethods[] = {
    VCL_PUBLISHED(TEventsForm, Entered), VCL_PUBLISHED(TEventsForm, Exited),
    VCL_PUBLISHED(TEventsForm, Shown),   VCL_PUBLISHED(TEventsForm, Hidden),
    VCL_PUBLISHED(TEventsForm, Other),   VCL_PUBLISHED(TEventsForm, ExitedDestroyingNext),
    VCL_PUBLISHED(TEventsForm, ExitedOutside),
};
// Parent points at TForm's class info, so property lookup falls through to everything TForm
// publishes.
constinit const vcl::TClassInfo TEventsForm::ClassInfo{
    .Name = "TEventsForm", .Parent = &vcl::TForm::ClassInfo, .Methods = EventsFormMethods};

vcl::FormObject Parsed(const std::string& text) { return vcl::ParseTextForm(text, "events.dfm"); }

// Reads the parsed text tree directly (TFormSource::Text), keeping line and column positions for
// messages. With no problem sink given, the first problem fails the read.
void Read(vcl::TComponent& root, const std::string& text) {
    vcl::TFormReader(Parsed(text), vcl::TFormSource::Text, "events.dfm", vcl::StandardClasses()).ReadRoot(root);
}

// The problems a collecting read of `text` reports, "line:column message" each.
std::vector<std::string> Problems(vcl::TComponent& root, const std::string& text) {
    struct Collected final : vcl::TReadProblems {
        std::vector<std::string> lines;
        void Report(const vcl::TReadProblem& problem) override {
            lines.push_back(std::to_string(problem.Position) + ":" + std::to_string(problem.Column) + " " +
                            problem.Message);
        }
    } collected;
    vcl::TFormReader(Parsed(text), vcl::TFormSource::Text, "events.dfm", vcl::StandardClasses(),
                     {.Problems = &collected})
        .ReadRoot(root);
    return collected.lines;
}

struct StoredCase {
    const char* object;   // one object inside the form, with the property set
    const char* name;     // the object's name
    bool (*holds)(const vcl::TComponent&);
};

// A reference dynamic_cast throws std::bad_cast on the wrong class, so a mismatched row fails by
// exception instead of reading wrong memory.
template <typename Class>
const Class& As(const vcl::TComponent& component) {
    return dynamic_cast<const Class&>(component);
}

// Each row reads one object into an empty form and checks what it kept. In the group-box row, only
// Left and Bottom are stored, so Top keeps its default of 3, while unset padding stays 0.
TEST(CommonProperties, EachClassTakesWhatItsAncestorsPublish) {
    const StoredCase cases[] = {
        {"object B: TButton\n  Tag = -7\nend", "B", [](const vcl::TComponent& c) { return c.Tag() == -7; }},
        {"object M: TMainMenu\n  Tag = 12\nend", "M", [](const vcl::TComponent& c) { return c.Tag() == 12; }},
        {"object L: TLabel\n  StyleElements = [seFont]\n  StyleName = 'Windows'\nend", "L",
         [](const vcl::TComponent& c) {
             const auto& kept = As<vcl::TControl>(c).KeptStyle();
             return kept.StyleElements == (1u << vcl::seFont) && kept.StyleName == "Windows";
         }},
        {"object E: TEdit\n  BevelEdges = [beBottom]\n  BevelInner = bvNone\n  BevelKind = bkFlat\n"
         "  BevelWidth = 2\nend",
         "E",
         [](const vcl::TComponent& c) {
             const auto& kept = As<vcl::TControl>(c).KeptStyle();
             return kept.BevelEdges == (1u << vcl::beBottom) && kept.BevelInner == vcl::TBevelCut::bvNone &&
                    kept.BevelKind == vcl::TBevelKind::bkFlat && kept.BevelWidth == 2;
         }},
        {"object R: TRadioGroup\n  ParentBackground = False\n  BorderWidth = 4\nend", "R",
         [](const vcl::TComponent& c) {
             const auto& kept = As<vcl::TControl>(c).KeptStyle();
             return !kept.ParentBackground && kept.BorderWidth == 4;
         }},
        {"object P: TPanel\n  BevelInner = bvLowered\n  BevelEdges = [beLeft]\nend", "P",
         [](const vcl::TComponent& c) {
             // The panel's own bevel is its own property; the edges are every windowed control's.
             return As<vcl::TPanel>(c).BevelInner() == vcl::TPanelBevel::bvLowered &&
                    As<vcl::TControl>(c).KeptStyle().BevelEdges == (1u << vcl::beLeft);
         }},
        {"object S: TSpeedButton\n  Touch.InteractiveGestures = [igPan, igPressAndTap]\n"
         "  Touch.TabletOptions = [toFlicks]\n  Action = Action1\n  ParentCustomHint = False\nend",
         "S",
         [](const vcl::TComponent& c) {
             // The touch sets come back as bit masks, one bit per element, compared against the
             // masks built here.
             const auto& control = As<vcl::TControl>(c);
             return control.Touch()->InteractiveGestures() == ((1u << 1) | (1u << 4)) &&
                    control.Touch()->TabletOptions() == (1u << 6) && control.KeptStyle().Action == "Action1" &&
                    !control.KeptStyle().ParentCustomHint;
         }},
        {"object G: TGroupBox\n  Margins.Left = 8\n  Margins.Bottom = 0\n  Padding.Top = 5\nend", "G",
         [](const vcl::TComponent& c) {
             const auto& box = As<vcl::TWinControl>(c);
             return box.Margins()->Left() == 8 && box.Margins()->Top() == 3 && box.Margins()->Bottom() == 0 &&
                    box.Padding()->Top() == 5 && box.Padding()->Left() == 0;
         }},
    };
    for (const StoredCase& row : cases) {
        vcl::TForm form(nullptr, 0);
        Read(form, std::string("object F: TForm\n") + row.object + "\nend\n");
        const vcl::TComponent* component = form.FindComponent(row.name);
        ASSERT_NE(component, nullptr) << row.object;
        EXPECT_TRUE(row.holds(*component)) << row.object;
    }
}

// The defaults the stored cases are measured against: a Tag of 0, margins of 3 that apply only
// with AlignWithMargins, padding of 0, every style element and bevel edge, and no handlers.
TEST(CommonProperties, AControlThatStoresNoneOfThemHasTheDefaults) {
    vcl::TButton button(nullptr);
    EXPECT_EQ(button.Tag(), 0);
    EXPECT_EQ(button.Margins()->Left(), 3);
    EXPECT_EQ(button.Margins()->Bottom(), 3);
    EXPECT_FALSE(button.AlignWithMargins());
    EXPECT_EQ(button.Padding()->Top(), 0);
    EXPECT_EQ(button.KeptStyle().StyleElements, vcl::AllStyleElements);
    EXPECT_EQ(button.KeptStyle().BevelEdges, vcl::AllBevelEdges);
    EXPECT_FALSE(button.Event(vcl::TControlEvent::OnDblClick));
}

// Each stored handler must compare equal to the form's own method bound to the form, for the form,
// an edit and a label alike. Firing DblClick on the edit logs "other"; Resize on the label logs
// nothing, because it stored no OnResize.
TEST(CommonProperties, EventHandlersAreBoundToTheFormsMethods) {
    TEventsForm form;
    Read(form,
         "object F: TEventsForm\n  OnShow = Shown\n  OnClose = Other\n  OnKeyPress = Other\n  OnClick = Other\n"
         "  object E: TEdit\n    OnEnter = Entered\n    OnDblClick = Other\n    OnMouseWheelUp = Other\n  end\n"
         "  object L: TLabel\n    OnMouseEnter = Other\n  end\nend\n");
    auto& edit = *dynamic_cast<vcl::TEdit*>(form.FindComponent("E"));
    EXPECT_EQ(form.Event(vcl::TControlEvent::OnShow), vcl::Bind<&TEventsForm::Shown>(&form));
    EXPECT_EQ(form.Event(vcl::TControlEvent::OnClose), vcl::Bind<&TEventsForm::Other>(&form));
    EXPECT_EQ(form.Event(vcl::TControlEvent::OnKeyPress), vcl::Bind<&TEventsForm::Other>(&form));
    EXPECT_EQ(form.OnClick(), vcl::Bind<&TEventsForm::Other>(&form));
    EXPECT_EQ(edit.Event(vcl::TControlEvent::OnEnter), vcl::Bind<&TEventsForm::Entered>(&form));
    EXPECT_EQ(edit.Event(vcl::TControlEvent::OnMouseWheelUp), vcl::Bind<&TEventsForm::Other>(&form));
    EXPECT_FALSE(edit.Event(vcl::TControlEvent::OnExit));
    auto& label = *dynamic_cast<vcl::TControl*>(form.FindComponent("L"));
    EXPECT_EQ(label.Event(vcl::TControlEvent::OnMouseEnter), vcl::Bind<&TEventsForm::Other>(&form));
    EXPECT_NE(vcl::TFrame::ClassInfo.FindProperty("OnClick"), nullptr) << "a frame publishes its click";
    edit.DblClick();
    label.Resize();
    EXPECT_EQ(form.log, (std::vector<std::string>{"other"})) << "the label has no OnResize";
}

TEST(CommonProperties, TheStrictReadingRefusesWhatNoClassPublishesWithItsLine) {
    TEventsForm form;
    const std::vector<std::string> problems = Problems(form,
                                                       "object F: TEventsForm\n"
                                                       "  object E: TEdit\n"
                                                       "    OnEnterr = Entered\n"
                                                       "    OnExit = Exitted\n"
                                                       "  end\n"
                                                       "  object L: TLabel\n"
                                                       "    OnKeyDown = Other\n"
                                                       "  end\n"
                                                       "  object V: TBevel\n"
                                                       "    OnMouseDown = Other\n"
                                                       "    OnGesture = Other\n"
                                                       "  end\n"
                                                       "end\n");
    const std::vector<std::string> expected = {
        "3:5 Error reading F.E.OnEnterr of class TEdit: Property does not exist",
        "4:5 Error reading F.E.OnExit of class TEdit: Method Exitted not found in TEventsForm",
        // A label has no window, so no keyboard events; a bevel publishes no mouse events.
        "7:5 Error reading F.L.OnKeyDown of class TLabel: Property does not exist",
        "10:5 Error reading F.V.OnMouseDown of class TBevel: Property does not exist",
    };
    EXPECT_EQ(problems, expected);
}

// Trace: activating First enters it. SelectNext exits First and enters Second. Focusing Second
// again changes nothing. Moving to Quiet exits Second, and Quiet has no handlers. Clearing the
// active control leaves Quiet silently.
TEST(CommonProperties, TheFocusLeavesThenComes) {
    TEventsForm form;
    Read(form,
         "object F: TEventsForm\n"
         "  object First: TEdit\n    OnEnter = Entered\n    OnExit = Exited\n  end\n"
         "  object Second: TEdit\n    OnEnter = Entered\n    OnExit = Exited\n  end\n"
         "  object Quiet: TEdit\n  end\nend\n");
    EXPECT_TRUE(form.log.empty()) << "reading gives no control the focus";
    auto& first = *dynamic_cast<vcl::TWinControl*>(form.FindComponent("First"));
    auto& second = *dynamic_cast<vcl::TWinControl*>(form.FindComponent("Second"));
    auto& quiet = *dynamic_cast<vcl::TWinControl*>(form.FindComponent("Quiet"));
    form.SetActiveControl(&first);
    form.SelectNext(true);
    second.SetFocus();  // has it already: nothing happens
    quiet.SetFocus();
    form.SetActiveControl(nullptr);
    EXPECT_EQ(form.log, (std::vector<std::string>{"enter First", "exit First", "enter Second", "exit Second"}));
}

// First's exit handler deletes Second, so the focus has no target left: Second's OnEnter never
// runs and no control is active.
TEST(CommonProperties, AnExitHandlerMayDestroyTheControlThatWasToTakeTheFocus) {
    TEventsForm form;
    Read(form,
         "object F: TEventsForm\n"
         "  object First: TEdit\n    OnExit = ExitedDestroyingNext\n  end\n"
         "  object Second: TEdit\n    OnEnter = Entered\n  end\nend\n");
    auto& first = *dynamic_cast<vcl::TWinControl*>(form.FindComponent("First"));
    form.SetActiveControl(&first);
    form.SetActiveControl(dynamic_cast<vcl::TWinControl*>(form.FindComponent("Second")));
    EXPECT_EQ(form.log, (std::vector<std::string>{"exit First"}));
    EXPECT_EQ(form.ActiveControl(), nullptr) << "the focus went nowhere";
}

// The form ends by scope, not by delete, while First still has the focus; the exit handler must
// not run on a form whose derived part is already gone.
TEST(CommonProperties, AFormEndingWithoutDeleteRunsNoFocusEvent) {
    outside_log.clear();
    {
        TEventsForm form;  // its end is its destructors alone, the derived one first
        Read(form, "object F: TEventsForm\n  object First: TEdit\n    OnExit = ExitedOutside\n  end\nend\n");
        form.SetActiveControl(dynamic_cast<vcl::TWinControl*>(form.FindComponent("First")));
    }
    EXPECT_TRUE(outside_log.empty()) << "a handler ran on a form whose own part was destroyed";
}

// The form is read hidden. The first Show logs "show F", the repeated Show logs nothing, and then
// Hide and SetVisible(true) log one event each.
TEST(CommonProperties, AFormRunsOnShowAndOnHideAsItsVisibilityChanges) {
    auto form = std::make_unique<TEventsForm>();
    Read(*form, "object F: TEventsForm\n  Visible = False\n  OnShow = Shown\n  OnHide = Hidden\nend\n");
    form->Show();
    form->Show();  // shown already
    form->Hide();
    form->SetVisible(true);
    EXPECT_EQ(form->log, (std::vector<std::string>{"show F", "hide F", "show F"}));
}

// Each row lays out A and B in a borderless 200 x 100 panel; `expected` lists A's bounds, then
// B's.
struct MarginCase {
    const char* what;
    const char* children;  // stored inside a 200 x 100 panel, each child with its own settings
    const char* padding;   // the panel's stored padding lines
    std::vector<vcl::TRect> expected;  // A's bounds, then B's
};

// First row: A, with margins of 3, sits at 3..197 by 3..23. B has no top margin and starts below
// A's bottom margin, at 23 + 3 = 26. Fourth row: padding 10 plus margin 2 puts A at 12..42. B
// starts at A's right 42 + A's right margin 4 + B's left margin 3 = 49.
TEST(CommonProperties, AlignmentKeepsMarginsAndPadding) {
    const MarginCase cases[] = {
        {"an alTop control keeps its margins, and so does the next one below it",
         "    object A: TPanel\n      Height = 20\n      Align = alTop\n      AlignWithMargins = True\n    end\n"
         "    object B: TPanel\n      Top = 50\n      Height = 20\n      Align = alTop\n"
         "      AlignWithMargins = True\n      Margins.Top = 0\n    end\n",
         "", {{3, 3, 197, 23}, {3, 26, 197, 46}}},
        {"margins without AlignWithMargins change nothing",
         "    object A: TPanel\n      Height = 20\n      Align = alTop\n      Margins.Left = 10\n    end\n"
         "    object B: TPanel\n      Align = alClient\n      Margins.Top = 10\n    end\n",
         "", {{0, 0, 200, 20}, {0, 20, 200, 100}}},
        {"alClient inside padding",
         "    object A: TPanel\n      Align = alClient\n    end\n"
         "    object B: TPanel\n      Left = 1\n      Top = 2\n      Width = 3\n      Height = 4\n    end\n",
         "    Padding.Left = 10\n    Padding.Top = 5\n    Padding.Right = 20\n    Padding.Bottom = 15\n",
         {{10, 5, 180, 85}, {1, 2, 4, 6}}},
        {"alLeft and alClient with margins inside padding",
         "    object A: TPanel\n      Width = 30\n      Align = alLeft\n      AlignWithMargins = True\n"
         "      Margins.Left = 2\n      Margins.Right = 4\n    end\n"
         "    object B: TPanel\n      Align = alClient\n      AlignWithMargins = True\n    end\n",
         "    Padding.Left = 10\n",
         {{12, 3, 42, 97}, {49, 3, 197, 97}}},
        {"alBottom and alRight keep their margins off their own edge",
         "    object A: TPanel\n      Height = 20\n      Align = alBottom\n      AlignWithMargins = True\n"
         "      Margins.Bottom = 6\n    end\n"
         "    object B: TPanel\n      Width = 30\n      Align = alRight\n      AlignWithMargins = True\n"
         "      Margins.Right = 0\n    end\n",
         "", {{3, 74, 197, 94}, {170, 3, 200, 68}}},
    };
    // The last row, traced: A at the bottom ends at 100 - 6 = 94. B on the right ends at 200,
    // since its right margin is 0. B's bottom is A's top 74 - A's top margin 3 - B's bottom margin
    // 3 = 68.
    for (const MarginCase& row : cases) {
        vcl::TForm form(nullptr, 0);
        Read(form, std::string("object F: TForm\n  object P: TPanel\n    BevelOuter = bvNone\n    Width = 200\n"
                               "    Height = 100\n") +
                       row.padding + row.children + "  end\nend\n");
        const vcl::TRect a_bounds = dynamic_cast<vcl::TControl*>(form.FindComponent("A"))->BoundsRect();
        const vcl::TRect b_bounds = dynamic_cast<vcl::TControl*>(form.FindComponent("B"))->BoundsRect();
        EXPECT_EQ(a_bounds, row.expected[0]) << row.what;
        EXPECT_EQ(b_bounds, row.expected[1]) << row.what;
    }
}

// Each change realigns at once. A left margin of 20 moves the left edge to 20. A bottom padding of
// 10 lifts the bottom to 100 - 10 - 3 = 87. Turning margins off gives 0..200 by 0..90, because the
// panel's padding still applies.
TEST(CommonProperties, ChangedMarginsAndPaddingAlignAgain) {
    vcl::TForm form(nullptr, 0);
    Read(form,
         "object F: TForm\n  object P: TPanel\n    BevelOuter = bvNone\n    Width = 200\n    Height = 100\n"
         "    object A: TPanel\n      Align = alClient\n      AlignWithMargins = True\n    end\n  end\nend\n");
    auto& panel = *dynamic_cast<vcl::TPanel*>(form.FindComponent("P"));
    auto& inner = *dynamic_cast<vcl::TControl*>(form.FindComponent("A"));
    EXPECT_EQ(inner.BoundsRect(), (vcl::TRect{3, 3, 197, 97}));
    inner.Margins()->SetLeft(20);
    EXPECT_EQ(inner.BoundsRect(), (vcl::TRect{20, 3, 197, 97}));
    panel.Padding()->SetBottom(10);
    EXPECT_EQ(inner.BoundsRect(), (vcl::TRect{20, 3, 197, 87}));
    inner.SetAlignWithMargins(false);
    EXPECT_EQ(inner.BoundsRect(), (vcl::TRect{0, 0, 200, 90})) << "the padding stays";
}

}  // namespace
