// formview --report over whole folders of descriptions, and what it still draws as a stand-in
// or does not know of the classes the layer has (the class registry says which those are).
// Over the shared corpus of real-world forms that must be nothing; over small made-up folders,
// the check itself finds what was planted there and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "description_layers.h"
#include "temporary_folder.h"
#include "tool_run.h"
#include "view.h"
#include "vcl/form_stream.h"
#include "vcl/standard_classes.h"
#include "wild_forms.h"

namespace {

namespace fs = std::filesystem;

const fs::path FormviewPath = FORMVIEW_PATH;
const fs::path FormsFromTheWild = FORMS_FROM_THE_WILD;

using test_support::ToolRun;

// A run of formview over a folder takes a few processes at a time: a sanitizer build needs
// seconds per large form, and a test may share the machine with others.
constexpr unsigned MostRunsAtOnce = 4;

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The class a description names, as the layer's registry spells it, when the layer has it.
std::optional<std::string> LayerClass(std::string_view stored_class) {
    const vcl::TClassInfo* info = vcl::StandardClasses().Find(stored_class);
    if (!info || !info->Create) return std::nullopt;
    return std::string(info->Name);
}

// Every description under `folder`, in its subfolders too, in the order of their paths.
std::vector<fs::path> DescriptionsIn(const fs::path& folder) {
    static const std::set<std::string> extensions = {".dfm", ".lfm", ".xfm", ".fmx"};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.contains(Lowered(entry.path().extension().string())))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<ToolRun> ReportsOf(const std::vector<fs::path>& files) {
    std::vector<ToolRun> runs(files.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, MostRunsAtOnce); ++i)
            workers.emplace_back([&] {
                test_support::ToolRunOptions options;
                options.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"};
                for (std::size_t k = next++; k < files.size(); k = next++)
                    runs[k] = test_support::RunTool({FormviewPath.string(), "--report", files[k].string()}, options);
            });
    }
    return runs;
}

// One class.property (or one class that stood in) and how often the folder has it, with the
// first place it stands at.
struct Finding {
    std::string subject;
    int count = 0;
    std::string place;
    friend bool operator==(const Finding&, const Finding&) = default;
};

void PrintTo(const Finding& finding, std::ostream* out) {
    *out << finding.subject << " x" << finding.count << ", e.g. " << finding.place;
}

struct FolderCheck {
    std::size_t files = 0;
    std::vector<Finding> unknown_properties;  // most frequent first
    std::vector<Finding> stand_ins;
    std::vector<std::string> failures;  // files formview could not report on, and why
};

// What the views of one description hold: its root's kind, and where each of its components is.
class DescriptionTrees {
public:
    explicit DescriptionTrees(const fs::path& file) : chain_(formview::LoadChain(file.string(), {}, nullptr)) {
        for (const formview::DescriptionFile& layer : chain_.Layers) Walk(layer, layer.Description.Tree, "");
    }

    // The class the view shows the root as: the layer's form, or its frame.
    std::string RootClass() const { return formview::KindOfRoot(chain_) == formview::RootKind::Frame ? "TFrame" : "TForm"; }

    // How many leading names of a report's dotted subject ("Form1.Panel1.Font.Style") are the
    // component's path; what follows is the property's stored name.
    std::size_t ComponentPathLength(const std::vector<std::string>& names) const {
        for (std::size_t length = names.size() - 1; length > 1; --length) {
            std::string relative;
            for (std::size_t i = 1; i < length; ++i) relative += (i > 1 ? "." : "") + Lowered(names[i]);
            if (paths_.contains(relative)) return length;
        }
        return 1;
    }

    // Where the first component of `class_name` stands, "" when none does.
    std::string PlaceOf(const std::string& class_name) const {
        const auto found = places_.find(Lowered(class_name));
        return found == places_.end() ? "" : found->second;
    }

private:
    void Walk(const formview::DescriptionFile& layer, const vcl::FormObject& object, const std::string& path) {
        paths_.insert(path);
        const std::string place = layer.Description.Kind == vcl::TFormSource::Binary
                                      ? layer.File + ": offset " + std::to_string(object.SourcePosition)
                                      : layer.File + ":" + std::to_string(object.SourcePosition);
        places_.try_emplace(Lowered(object.ClassName), place);
        for (const vcl::FormObject& child : object.Children)
            Walk(layer, child, path.empty() ? Lowered(child.Name) : path + "." + Lowered(child.Name));
    }

    formview::DescriptionChain chain_;
    std::set<std::string> paths_;  // "" for the root, else "panel1.label1", in ASCII lower case
    std::map<std::string, std::string> places_;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Findings by subject, each keeping the first place it was seen at.
class Tally {
public:
    void Add(const std::string& subject, const std::string& place, int count = 1) {
        Finding& finding = findings_[subject];
        if (finding.count == 0) {
            finding.subject = subject;
            finding.place = place;
        }
        finding.count += count;
    }

    std::vector<Finding> MostFrequentFirst() const {
        std::vector<Finding> ordered;
        for (const auto& [subject, finding] : findings_) ordered.push_back(finding);
        std::stable_sort(ordered.begin(), ordered.end(), [](const Finding& a, const Finding& b) { return a.count > b.count; });
        return ordered;
    }

private:
    std::map<std::string, Finding> findings_;
};

// Published by a third-party base class of forms that the shared descriptions use (a form
// class for web pages), never by the layer's TForm.
const std::set<std::string> ThirdPartyFormProperties = {"Movable", "MonitoredKeys", "ScreenMask"};

FolderCheck CheckFolder(const fs::path& folder) {
    static const std::regex stood_in(R"(^stood in: (\S+) x(\d+)$)");
    static const std::regex unknown(R"(^(.+): unknown property (\S+) \(([^)]+)\)$)");
    FolderCheck check;
    const std::vector<fs::path> files = DescriptionsIn(folder);
    check.files = files.size();
    const std::vector<ToolRun> runs = ReportsOf(files);
    Tally unknown_properties, stand_ins;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const ToolRun& run = runs[k];
        if (run.status != 0) {
            check.failures.push_back(files[k].string() + ": formview --report ended with " + std::to_string(run.status) +
                                     ": " + run.err.substr(0, 2000));
            continue;
        }
        std::optional<DescriptionTrees> trees;
        const auto trees_of_file = [&]() -> const DescriptionTrees& {
            if (!trees) trees.emplace(files[k]);
            return *trees;
        };
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) {
            std::smatch match;
            if (std::regex_match(line, match, stood_in)) {
                if (const auto layer_class = LayerClass(match[1].str()))
                    stand_ins.Add(*layer_class, trees_of_file().PlaceOf(match[1].str()), std::stoi(match[2].str()));
            } else if (std::regex_match(line, match, unknown)) {
                const std::vector<std::string> names = Split(match[2].str(), '.');
                const std::size_t component_names = trees_of_file().ComponentPathLength(names);
                // The root is shown as the layer's form or frame, whatever class it stores.
                const std::optional<std::string> layer_class =
                    component_names == 1 ? trees_of_file().RootClass() : LayerClass(match[3].str());
                if (!layer_class) continue;
                // A root's class is the program's own, and may derive from a third-party form
                // class rather than the layer's: what such a base alone publishes is its own.
                if (component_names == 1 && ThirdPartyFormProperties.contains(names[1])) continue;
                std::string property;
                for (std::size_t i = component_names; i < names.size(); ++i) property += "." + names[i];
                unknown_properties.Add(*layer_class + property, match[1].str());
            }
        }
    }
    check.unknown_properties = unknown_properties.MostFrequentFirst();
    check.stand_ins = stand_ins.MostFrequentFirst();
    return check;
}

int Total(const std::vector<Finding>& findings) {
    int total = 0;
    for (const Finding& finding : findings) total += finding.count;
    return total;
}

// What a failed check says: every class.property still unknown and every class that stood in,
// most frequent first, each with its count and one place to look at.
std::string Described(const FolderCheck& check) {
    std::ostringstream text;
    text << check.files << " descriptions: " << Total(check.unknown_properties)
         << " unknown properties of the layer's classes (" << check.unknown_properties.size() << " distinct), "
         << Total(check.stand_ins) << " stand-ins of them, " << check.failures.size() << " files not reported on\n";
    for (const Finding& finding : check.stand_ins)
        text << "  stood in: " << finding.subject << " x" << finding.count << ", e.g. " << finding.place << '\n';
    for (const Finding& finding : check.unknown_properties)
        text << "  unknown: " << finding.subject << " x" << finding.count << ", e.g. " << finding.place << '\n';
    for (const std::string& failure : check.failures) text << "  " << failure << '\n';
    return text.str();
}

TEST(FormviewCorpus, ShowsEveryClassOfTheLayerAsItselfWithEveryPropertyKnown) {
    if (const auto missing = test_support::MissingWildForms(FormsFromTheWild)) GTEST_SKIP() << *missing;
    const FolderCheck check = CheckFolder(FormsFromTheWild);
    EXPECT_GT(check.files, 0u) << "no description in " << FormsFromTheWild;
    EXPECT_TRUE(check.unknown_properties.empty() && check.stand_ins.empty() && check.failures.empty())
        << "formview --report over " << FormsFromTheWild.string() << ", " << Described(check);
}

// Made-up descriptions, text and binary, that the check must pass or fail as planted: the
// layer's classes with their stored properties misspelt, at the root (a form's and a frame's),
// on a component, in a nested property and inside a stand-in, beside a third-party class whose
// own properties are no concern of the layer's.
constexpr char PlantedForm[] =
    "object Planted: TPlantedForm\n"              // 1
    "  ClientHeight = 100\n"                      // 2
    "  ClientWidth = 200\n"                       // 3
    "  KeyPreviw = True\n"                        // 4
    "  object Label1: TLabel\n"                   // 5
    "    Left = 8\n    Top = 8\n    Width = 40\n    Height = 13\n"
    "    Captoin = 'One'\n"                       // 10
    "    Font.Stlye = []\n"                       // 11
    "  end\n"
    "  object Grid1: TThirdPartyGrid\n"           // 13
    "    Left = 8\n    Top = 30\n    Width = 100\n    Height = 60\n"
    "    Flavour = 2\n"                           // 18
    "    object Label2: TLabel\n"
    "      Left = 4\n      Top = 4\n      Width = 40\n      Height = 13\n"
    "      Captoin = 'Two'\n"                     // 24
    "    end\n"
    "  end\n"
    "end\n";

constexpr char PlantedFrame[] =
    "object PlantedFrame: TPlantedFrame\n"
    "  Width = 100\n"
    "  Height = 50\n"
    "  TabOrder = 0\n"
    "  Colr = clRed\n"  // 5
    "end\n";

// The same classes with properties the layer has known from the start.
constexpr char KnownForm[] =
    "object Known: TKnownForm\n"
    "  Caption = 'Known'\n"
    "  ClientHeight = 100\n"
    "  ClientWidth = 200\n"
    "  object Label1: TLabel\n"
    "    Left = 8\n    Top = 8\n    Width = 40\n    Height = 13\n"
    "    Caption = 'One'\n"
    "  end\n"
    "  object Grid1: TThirdPartyGrid\n"
    "    Left = 8\n    Top = 30\n    Width = 100\n    Height = 60\n"
    "    Flavour = 2\n"
    "    object Label2: TLabel\n"
    "      Left = 4\n      Top = 4\n      Width = 40\n      Height = 13\n"
    "      Caption = 'Two'\n"
    "    end\n"
    "  end\n"
    "  object Panel1: TPanel\n"
    "    Left = 120\n    Top = 8\n    Width = 60\n    Height = 40\n"
    "    Caption = 'Panel'\n"
    "    TabOrder = 0\n"
    "  end\n"
    "end\n";

constexpr char KnownFrame[] =
    "object KnownFrame: TKnownFrame\n"
    "  Width = 100\n"
    "  Height = 50\n"
    "  TabOrder = 0\n"
    "end\n";

void WriteBinary(const test_support::TemporaryFolder& folder, const std::string& name, const char* text) {
    const std::vector<std::uint8_t> stream = vcl::WriteBinaryForm(vcl::ParseTextForm(text, name));
    fs::create_directories((folder / name).parent_path());
    test_support::WriteFile(folder / name, std::string(stream.begin(), stream.end()));
}

// The findings with their places named from inside `folder`.
std::vector<Finding> Relative(std::vector<Finding> findings, const fs::path& folder) {
    const std::string prefix = folder.string() + "/";
    for (Finding& finding : findings)
        if (finding.place.starts_with(prefix)) finding.place.erase(0, prefix.size());
    return findings;
}

TEST(FormviewCorpus, CheckPassesAFolderWhereTheLayerKnowsEverything) {
    const test_support::TemporaryFolder folder("formview-corpus");
    folder.Write("known.dfm", KnownForm);
    folder.Write("known_frame.dfm", KnownFrame);
    WriteBinary(folder, "binary/known.dfm", KnownForm);
    const FolderCheck check = CheckFolder(folder.Path());
    EXPECT_EQ(check.files, 3u);
    EXPECT_TRUE(check.unknown_properties.empty() && check.stand_ins.empty() && check.failures.empty())
        << Described(check);
}

TEST(FormviewCorpus, CheckNamesEachUnknownPropertyOfTheLayersClassesWithACountAndAPlace) {
    const test_support::TemporaryFolder folder("formview-corpus");
    folder.Write("planted.dfm", PlantedForm);
    folder.Write("planted_frame.dfm", PlantedFrame);
    // Sorted after the text, so that the text's places come first; its own place is an offset.
    WriteBinary(folder, "stream/planted.dfm", PlantedForm);
    folder.Write("notes.txt", "no description: not read\n");
    const FolderCheck check = CheckFolder(folder.Path());
    EXPECT_EQ(check.files, 3u);
    EXPECT_EQ(Relative(check.unknown_properties, folder.Path()),
              (std::vector<Finding>{{"TLabel.Captoin", 4, "planted.dfm:10"},
                                    {"TForm.KeyPreviw", 2, "planted.dfm:4"},
                                    {"TLabel.Font.Stlye", 2, "planted.dfm:11"},
                                    {"TFrame.Colr", 1, "planted_frame.dfm:5"}}));
    EXPECT_TRUE(check.stand_ins.empty()) << Described(check);
    EXPECT_TRUE(check.failures.empty()) << Described(check);
    EXPECT_NE(Described(check).find("9 unknown properties of the layer's classes (4 distinct)"), std::string::npos)
        << Described(check);
}

TEST(FormviewCorpus, CheckNamesAFileFormviewCannotReportOn) {
    const test_support::TemporaryFolder folder("formview-corpus");
    folder.Write("broken.dfm", "object Broken: TForm\n  Left = \n");
    const FolderCheck check = CheckFolder(folder.Path());
    ASSERT_EQ(check.failures.size(), 1u) << Described(check);
    EXPECT_NE(check.failures[0].find("broken.dfm: formview --report ended with 1: "), std::string::npos)
        << check.failures[0];
}

}  // namespace
