// The form reader on small descriptions of its own: what it builds, and how it refuses.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/class_registry.h"
#include "vcl/class_table_builders.h"
#include "vcl/exception.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"

using vcl::TComponent;

namespace {

// A small component kind with one property of each kind the reader applies.
class TWidget : public TComponent {
    VCL_CLASS(TWidget)

public:
    using TComponent::TComponent;
    int size = 0;
    bool flag = false;
    std::string label;
    unsigned styles = 0;
    int mode = 0;
    vcl::TNotifyEvent on_poke;
    // Name of each parent passed to SetParentComponent, in call order, so a test can see where a
    // child was placed.
    std::vector<std::string> parents;
    // loaded counts Loaded() calls and constructed counts AfterConstruction() calls; one
    // successful read leaves each created child at 1.
    int loaded = 0;
    int constructed = 0;

    void SetSize(int value) { size = value; }
    void SetFlag(bool value) { flag = value; }
    void SetLabel(std::string_view value) { label = value; }
    void SetStyles(unsigned value) { styles = value; }
    void SetMode(int value) { mode = value; }
    void SetOnPoke(vcl::TNotifyEvent event) { on_poke = event; }
    void SetParentComponent(TComponent* parent) override { parents.push_back(parent->Name()); }
    void AfterConstruction() override { ++constructed; }

protected:
    // Counts first, then lets the base finish its own loading work.
    void Loaded() override {
        ++loaded;
        TComponent::Loaded();
    }
};

// Modes serves two properties: Size takes mdOn as the integer 1, and Mode takes it as its enum
// value.
constexpr vcl::TIdentEntry Modes[] = {{"mdOff", 0}, {"mdOn", 1}};
// Set identifiers carry bit positions, so [stBold, stWide] becomes (1 << 0) | (1 << 3) = 9.
constexpr vcl::TIdentEntry Styles[] = {{"stBold", 0}, {"stWide", 3}};
constexpr vcl::TPropertyInfo WidgetProperties[] = {
    vcl::IntegerProperty<&TWidget::SetSize>("Size", Modes),
    vcl::BooleanProperty<&TWidget::SetFlag>("Flag"),
    vcl::StringProperty<&TWidget::SetLabel>("Label"),
    vcl::SetProperty<&TWidget::SetStyles>("Styles", Styles),
    vcl::EnumProperty<&TWidget::SetMode>("Mode", Modes),
    vcl::EventProperty<&TWidget::SetOnPoke>("OnPoke"),
};
// Create lets the reader make a TWidget from its class name; Properties is the table above,
// searched by property name.
constinit const vcl::TClassInfo TWidget::ClassInfo{.Name = "TWidget",
                                                   .Parent = &TComponent::ClassInfo,
                                                   .Create = vcl::CreateInstance<TWidget>,
                                                   .Properties = WidgetProperties};

class TBoard : public TWidget {
    VCL_CLASS(TBoard)

public:
    using TWidget::TWidget;
    // Published fields: a child object whose name matches a field is stored in it.
    TWidget* First = nullptr;
    TWidget* Second = nullptr;
    // Typed TBoard*, so a TWidget child named WrongKind cannot be stored here and the read is
    // refused.
    TBoard* WrongKind = nullptr;
    int pokes = 0;
    // Published as Poke below; OnPoke = Poke binds here on the root, whichever component carries
    // the event.
    void Poke(vcl::TObject*) { ++pokes; }
};

constexpr vcl::TFieldInfo BoardFields[] = {
    vcl::PublishedField<&TBoard::First>("First"),
    vcl::PublishedField<&TBoard::Second>("Second"),
    vcl::PublishedField<&TBoard::WrongKind>("WrongKind"),
};
constexpr vcl::TMethodInfo BoardMethods[] = {vcl::PublishedMethod<&TBoard::Poke>("Poke")};
// No Create, and no registry entry below: TBoard only serves as the root the tests pass in.
constinit const vcl::TClassInfo TBoard::ClassInfo{.Name = "TBoard",
                                                  .Parent = &TWidget::ClassInfo,
                                                  .Fields = BoardFields,
                                                  .Methods = BoardMethods};

// Refuses to complete its loading, as a class that checks what it was given does.
class TFussy : public TWidget {
    VCL_CLASS(TFussy)

public:
    using TWidget::TWidget;

protected:
    void Loaded() override {
        TWidget::Loaded();
        // Throws after the base Loaded has run, so the failure comes from a component whose own
        // loading finished.
        throw vcl::EReadError("Fussy cannot work with that");
    }
};
constinit const vcl::TClassInfo TFussy::ClassInfo{
    .Name = "TFussy", .Parent = &TWidget::ClassInfo, .Create = vcl::CreateInstance<TFussy>};

constexpr const vcl::TClassInfo* Known[] = {&TWidget::ClassInfo, &TFussy::ClassInfo};
// Only TWidget and TFussy can be created by name; a child of any other class fails as not found.
constinit const vcl::TClassRegistry Registry{Known};

// Each text is parsed and written as a binary stream before reading, which is why errors raised
// through Read carry byte offsets, not lines.
std::vector<std::uint8_t> Binary(std::string_view text) {
    return vcl::WriteBinaryForm(vcl::ParseTextForm(text, "test.dfm"));
}

void Read(TComponent& root, std::string_view text) {
    const auto stream = Binary(text);
    // "TBOARD" is the source name that starts every message.
    vcl::TFormReader(stream, "TBOARD", Registry).ReadRoot(root);
}

TEST(FormReader, BuildsNamesBindsAndLoadsInStoredOrder) {
    TBoard board(nullptr);
    Read(board, R"(object Board: TBoard
  Size = mdOn
  Label = 'it''s'#33
  Styles = [stBold, stWide]
  Mode = mdOn
  Flag = True
  OnPoke = Poke
  object First: TWidget
    Size = -7
    object Inner: TWidget
      OnPoke = Poke
    end
  end
  object Second: TWidget
  end
end
)");
    EXPECT_EQ(board.Name(), "Board");
    EXPECT_EQ(board.size, 1) << "an integer property takes its identifiers";
    // The doubled quote gives one quote and #33 appends one character, together "it's!".
    EXPECT_EQ(board.label, "it's!");
    EXPECT_EQ(board.styles, (1u << 0) | (1u << 3));
    EXPECT_EQ(board.mode, 1);
    EXPECT_TRUE(board.flag);
    ASSERT_EQ(board.ComponentCount(), 3) << "every child is owned by the root";
    EXPECT_EQ(board.First, board.Components(0));
    // Components are numbered in creation order, depth first: First is 0, the Inner nested in it
    // 1, Second 2.
    EXPECT_EQ(board.Second, board.Components(2));
    EXPECT_EQ(board.First->size, -7);
    auto* inner = static_cast<TWidget*>(board.Components(1));
    EXPECT_EQ(inner->Name(), "Inner");
    EXPECT_EQ(inner->parents, std::vector<std::string>{"First"}) << "placed in the object it is nested in";
    EXPECT_EQ(board.First->parents, std::vector<std::string>{"Board"});
    for (int i = 0; i < 3; ++i) {
        auto* widget = static_cast<TWidget*>(board.Components(i));
        EXPECT_EQ(widget->loaded, 1) << widget->Name();
        EXPECT_EQ(widget->constructed, 1) << widget->Name();
    }
    EXPECT_EQ(board.loaded, 1);
    // Both events were bound to the board's Poke, so each call adds one.
    board.on_poke(&board);
    inner->on_poke(inner);
    EXPECT_EQ(board.pokes, 2) << "events run the root's methods";
}

struct RefusalCase {
    const char* what;
    const char* body;
    const char* message;  // empty: the type alone is checked
};

TEST(FormReader, RefusesWhatItCannotApplyNamingClassAndProperty) {
    // Offsets count bytes of the stream: the 4-byte signature, "TBoard" with its length byte (7),
    // then "Board" with its own (6), so the first property starts at 17. One end-of-properties
    // byte puts the first child at 18, and W's property after "TWidget" and "W" at 18 + 8 + 2 =
    // 28. 4294967296 is 2^32, too large for the integer property.
    const RefusalCase cases[] = {
        {"unknown property", "  Colour = 1\n",
         "TBOARD: offset 17: Error reading Board.Colour of class TBoard: Property does not exist"},
        {"wrong kind", "  Size = 'big'\n",
         "TBOARD: offset 17: Error reading Board.Size of class TBoard: Invalid property value"},
        {"unknown identifier", "  Mode = mdMaybe\n",
         "TBOARD: offset 17: Error reading Board.Mode of class TBoard: Invalid property value"},
        {"unknown set element", "  Styles = [stTall]\n",
         "TBOARD: offset 17: Error reading Board.Styles of class TBoard: Invalid property value"},
        {"integer out of range", "  Size = 4294967296\n",
         "TBOARD: offset 17: Error reading Board.Size of class TBoard: Invalid property value"},
        {"missing method", "  object W: TWidget\n    OnPoke = Prod\n  end\n",
         "TBOARD: offset 28: Error reading Board.W.OnPoke of class TWidget: Method Prod not found in TBoard"},
        {"field of the wrong class", "  object WrongKind: TWidget\n  end\n",
         "TBOARD: offset 18: Error reading Board.WrongKind: Field TBoard.WrongKind cannot hold a TWidget"},
        {"dotted name into a plain value", "  Size.Inner = 1\n",
         "TBOARD: offset 17: Error reading Board.Size.Inner of class TBoard: Property does not exist"},
        {"Null for an integer", "  Size = Null\n",
         "TBOARD: offset 17: Error reading Board.Size of class TBoard: Invalid property value"},
        {"Null for a string", "  Label = Null\n",
         "TBOARD: offset 17: Error reading Board.Label of class TBoard: Invalid property value"},
        {"Null for a boolean", "  Flag = Null\n",
         "TBOARD: offset 17: Error reading Board.Flag of class TBoard: Invalid property value"},
        {"Null for an event, which takes nil", "  OnPoke = Null\n",
         "TBOARD: offset 17: Error reading Board.OnPoke of class TBoard: Invalid property value"},
    };
    for (const RefusalCase& c : cases) {
        TBoard board(nullptr);
        // Each case wraps its body in a root of the reader's own class, so only the body can cause
        // the failure.
        const std::string text = std::string("object Board: TBoard\n") + c.body + "end\n";
        try {
            Read(board, text);
            // ADD_FAILURE rather than FAIL, so the loop still tries the remaining cases.
            ADD_FAILURE() << c.what;
        } catch (const vcl::EReadError& error) {
            EXPECT_EQ(error.Message(), c.message) << c.what;
        }
    }
}

TEST(FormReader, UnknownClassesAndDuplicateNamesRaiseTheirOwnErrors) {
    TBoard board(nullptr);
    try {
        Read(board, "object Board: TBoard\n  object X: TGadget\n  end\nend\n");
        FAIL();
    } catch (const vcl::EClassNotFound& error) {
        EXPECT_EQ(error.Message(), "TBOARD: offset 18: Error reading Board.X: Class TGadget not found");
    }
    TBoard other(nullptr);
    try {
        // Names compare without regard to case, so x clashes with X. x starts at 30: X's class and
        // name take 18 + 8 + 2 = 28, then one end byte for X's properties and one for its
        // children.
        Read(other, "object Board: TBoard\n  object X: TWidget\n  end\n  object x: TWidget\n  end\nend\n");
        FAIL();
    } catch (const vcl::EComponentError& error) {
        EXPECT_EQ(error.Message(), "TBOARD: offset 30: Error reading Board.x: A component named x already exists");
    }
    EXPECT_EQ(other.ComponentCount(), 0) << "what the failed read created is gone";
}

vcl::FormObject Parsed(std::string_view text) { return vcl::ParseTextForm(text, "board.dfm"); }

TEST(FormReader, ErrorsNameTheFileLineColumnAndTheObjectPath) {
    TBoard board(nullptr);
    const vcl::FormObject tree = Parsed(
        "object Board: TBoard\n  object First: TWidget\n    object Inner: TWidget\n      Size = 'big'\n"
        "    end\n  end\nend\n");
    try {
        vcl::TFormReader(tree, vcl::TFormSource::Text, "board.dfm", Registry).ReadRoot(board);
        FAIL();
    } catch (const vcl::EReadError& error) {
        EXPECT_EQ(error.Message(),
                  "board.dfm:4:7: Error reading Board.First.Inner.Size of class TWidget: Invalid property value");
    }
}

TEST(FormReader, TheStoredRootClassIsTheRootsOrAnAncestors) {
    const struct {
        const char* stored;
        bool accepted;
    } cases[] = {{"TBoard", true}, {"TWidget", true}, {"tcomponent", true}, {"TGadget", false}, {"TMainForm", false}};
    for (const auto& c : cases) {
        TBoard board(nullptr);
        const std::string text = std::string("object Board: ") + c.stored + "\nend\n";
        if (c.accepted) {
            EXPECT_NO_THROW(Read(board, text)) << c.stored;
            continue;
        }
        try {
            Read(board, text);
            ADD_FAILURE() << c.stored;
        } catch (const vcl::EReadError& error) {
            // The root's class is checked at offset 4, just after the signature.
            EXPECT_EQ(error.Message(), "TBOARD: offset 4: Error reading Board: The description is of class " +
                                           std::string(c.stored) + ", which is neither TBoard nor one of its ancestors");
        }
    }
}

TEST(FormReader, AFailedReadDestroysWhatItCreatedAndRestoresTheRoot) {
    TBoard board(nullptr);
    // A component the root owned before the read must come through a failed read untouched.
    auto* kept = new TWidget(&board);
    kept->SetName("Kept");
    const auto before = board.ComponentState();
    EXPECT_THROW(Read(board, "object Board: TBoard\n  object First: TWidget\n    object Inner: TWidget\n    end\n"
                             "  end\n  object Second: TWidget\n    Size = 'big'\n  end\nend\n"),
                 vcl::EReadError);
    EXPECT_EQ(board.ComponentCount(), 1) << "only what was there before";
    EXPECT_EQ(board.Components(0), kept);
    EXPECT_EQ(board.First, nullptr) << "no field points at a destroyed component";
    EXPECT_EQ(board.Second, nullptr);
    EXPECT_EQ(board.ComponentState(), before);
    EXPECT_EQ(kept->ComponentState(), 0);
    EXPECT_EQ(board.loaded, 0) << "a failed read completes nothing";
    // The root reads again as if the first attempt had never been.
    Read(board, "object Board: TBoard\n  object First: TWidget\n  end\nend\n");
    EXPECT_EQ(board.ComponentCount(), 2);
    // Kept is still component 0, so the new First comes at 1.
    EXPECT_EQ(board.First, board.Components(1));
}

TEST(FormReader, AFailureInLoadedIsUndoneLikeAnyOther) {
    TBoard board(nullptr);
    auto* kept = new TWidget(&board);
    kept->SetName("Kept");
    const auto before = board.ComponentState();
    try {
        // Second is a TFussy, whose Loaded throws after every object has been read.
        Read(board, "object Board: TBoard\n  object Second: TFussy\n  end\n  object First: TWidget\n  end\nend\n");
        FAIL() << "Loaded() raised";
    } catch (const vcl::EReadError& error) {
        // The message is exactly what Loaded threw, without the position and path the reader puts
        // on its own errors.
        EXPECT_EQ(error.Message(), "Fussy cannot work with that");
    }
    EXPECT_EQ(board.ComponentCount(), 1) << "only what was there before";
    EXPECT_EQ(board.Components(0), kept);
    EXPECT_EQ(board.First, nullptr);
    EXPECT_EQ(board.Second, nullptr);
    EXPECT_EQ(board.ComponentState(), before);
    EXPECT_EQ(board.loaded, 1) << "every Loaded() runs before the failure goes on";
    Read(board, "object Board: TBoard\n  object First: TWidget\n  end\nend\n");
    EXPECT_EQ(board.ComponentCount(), 2);
    EXPECT_EQ(board.First, board.Components(1));
}

TEST(FormReader, AnAncestorsComponentIsNeverOneThisReadMade) {
    TBoard board(nullptr);
    // inherited A names a component this same read created; that is refused, and everything made
    // is undone.
    EXPECT_THROW(Read(board, "object Board: TBoard\n  object A: TWidget\n  end\n  inherited A: TWidget\n  end\nend\n"),
                 vcl::EReadError);
    EXPECT_EQ(board.ComponentCount(), 0);
}

struct Collected final : vcl::TReadProblems {
    std::vector<std::string> lines;
    void Report(const vcl::TReadProblem& problem) override {
        // For a text source Position holds the line, so each entry reads "line:column message".
        lines.push_back(std::to_string(problem.Position) + ":" + std::to_string(problem.Column) + " " + problem.Message);
    }
};

TEST(FormReader, ACollectingReadReportsEveryProblemAndGoesOn) {
    TBoard board(nullptr);
    Collected problems;
    const vcl::FormObject tree = Parsed(
        "object Board: TGadget\n  Size = 'big'\n  Flag = True\n  OnPoke = Whatever\n"
        "  object X: TGadget\n    Size = 1\n  end\n  object First: TWidget\n    Colour = 1\n  end\n"
        "  object first: TWidget\n  end\nend\n");
    // With a Problems sink the reader reports each problem and carries on instead of throwing. X
    // is never made, so its own Size goes unreported, while First, which was made, gets its
    // misspelt property reported.
    vcl::TFormReader(tree, vcl::TFormSource::Text, "board.dfm", Registry, {.Problems = &problems}).ReadRoot(board);
    const std::vector<std::string> expected = {
        "1:1 Error reading Board: The description is of class TGadget, which is neither TBoard nor one of its ancestors",
        "2:3 Error reading Board.Size of class TBoard: Invalid property value",
        "4:3 Error reading Board.OnPoke of class TBoard: Method Whatever not found in TBoard",
        "5:3 Error reading Board.X: Class TGadget not found",
        "9:5 Error reading Board.First.Colour of class TWidget: Property does not exist",
        "11:3 Error reading Board.first: A component named first already exists",
    };
    EXPECT_EQ(problems.lines, expected);
    EXPECT_TRUE(board.flag) << "the good values in between are applied";
    // Even after problems, the root and its children are left out of the loading state.
    EXPECT_EQ(board.ComponentState(), 0);
    EXPECT_EQ(board.First->ComponentState(), 0);
}

TEST(FormReader, ARootThatStandsInChecksEventNamesButBindsNothing) {
    // A TWidget stands in for a root class the registry does not know.
    TWidget stand_in(nullptr);
    Collected problems;
    const vcl::FormObject tree = Parsed("object MainForm: TMainForm\n  OnPoke = FormCreate\nend\n");
    vcl::TFormReader(tree, vcl::TFormSource::Text, "main.dfm", Registry,
                     {.Problems = &problems, .RootStandsIn = true})
        .ReadRoot(stand_in);
    // Neither the mismatched root class nor FormCreate, which TWidget has no method for, is
    // reported.
    EXPECT_EQ(problems.lines, std::vector<std::string>{});
    EXPECT_FALSE(stand_in.on_poke);
}

TEST(FormReader, MalformedStreamsRaiseReadError) {
    TBoard board(nullptr);
    // A valid signature followed by a byte the reader cannot decode as a stream must fail as a
    // read error.
    const std::vector<std::uint8_t> garbage{'T', 'P', 'F', '0', 0xFF};
    EXPECT_THROW(vcl::TFormReader(garbage, "TBOARD", Registry).ReadRoot(board), vcl::EReadError);
}

}  // namespace
