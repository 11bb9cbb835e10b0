// The binding target's seeds, made from the layer's class tables, and the check that the
// committed corpus still reaches everything the tables hold.
//   binding_seeds write DIRECTORY   writes the seeds (they are committed in binding_corpus/)
//   binding_seeds check DIRECTORY   fails, naming what is missing, unless the inputs there
//                                   store every property of every class, have every kind of
//                                   root and send every kind of user event
// Each seed is a root of one kind holding a panel (with a memo), a button and a memo that reach
// beyond the root (a frame, which descriptions name only as a root, then scrolls); every one
// of them stores every property its class has, and the seed stays within the 4096 bytes that
// the fuzz runs allow an input. The variants differ in the values (the
// Booleans one way, then the other, the identifiers in turn) and in the events they send; each
// also has a text_in_ twin, a root of the same kind whose memos take text, which sends the ways
// text comes in (pasted, dropped, the menu).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "binding_input.h"
#include "reader_sandbox.h"
#include "stored_properties.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"
#include "vcl/name_rules.h"

namespace {

using fuzz::TStoredClass;
using fuzz::TUserAction;
using fuzz::TUserEvent;

constexpr int VariantCount = 3;

struct TPlace {
    int Left, Top, Width, Height;
};

vcl::FormValue Tagged(vcl::TValueType type) {
    vcl::FormValue stored;
    stored.Type = type;
    return stored;
}

vcl::FormValue Integer(std::int64_t value) {
    vcl::FormValue stored;
    stored.Type = vcl::TValueType::vaInt32;
    stored.Integer = value;
    return stored;
}

vcl::FormValue Text(std::string text, vcl::TValueType type = vcl::TValueType::vaString) {
    vcl::FormValue stored;
    stored.Type = type;
    stored.Text = std::move(text);
    return stored;
}

// Lines enough to scroll a memo both ways.
vcl::FormValue ManyLines(int variant) {
    vcl::FormValue list;
    list.Type = vcl::TValueType::vaList;
    for (int line = 0; line < 8 + 4 * variant; ++line)
        list.List.push_back(Text(line % 4 == 0 ? "a line that passes the right edge of the memos here, wrapped or not"
                                               : "line " + std::to_string(line)));
    return list;
}

// The integers that make sense for a property, by its name; a property the tables gain later
// takes the lowest value of its range that is at least 1.
std::int64_t IntegerFor(const fuzz::TStoredProperty& property, const TPlace& place, int variant) {
    const std::string& name = property.Name;
    const std::map<std::string, std::int64_t> values = {
        {"Left", place.Left},       {"Top", place.Top},          {"Width", place.Width},
        {"Height", place.Height},   {"ClientWidth", place.Width}, {"ClientHeight", place.Height},
        {"TabOrder", variant},      {"PixelsPerInch", 96},       {"TextHeight", 13},
        {"BevelWidth", 1 + variant}, {"BorderWidth", variant * 2}, {"Font.Height", -11 - variant},
        {"Font.Size", 8 + variant}};
    const auto known = values.find(name);
    const std::int64_t value = known != values.end() ? known->second : 1;
    return std::clamp(value, property.Info->Range.Min, property.Info->Range.Max);
}

vcl::FormValue ValueFor(const fuzz::TStoredProperty& property, const TPlace& place, int variant, int index) {
    const vcl::TPropertyInfo& info = *property.Info;
    const auto identifier = [&](int step) {
        return Text(std::string(info.Identifiers[static_cast<std::size_t>(step) % info.Identifiers.size()].Name),
                    vcl::TValueType::vaIdent);
    };
    const std::string_view name = property.Name;
    // A picture's data: empty is a picture cleared, which every graphic class reads.
    if (name.size() > 5 && name.substr(name.size() - 5) == ".Data") return Tagged(vcl::TValueType::vaBinary);
    // The designer's size of a container, two integers.
    if (name == "DesignSize") {
        vcl::FormValue sides = Tagged(vcl::TValueType::vaList);
        sides.List = {Integer(place.Width), Integer(place.Height)};
        return sides;
    }
    switch (info.Kind) {
    case vcl::TPropertyKind::Integer:
        if (!info.Identifiers.empty() && variant != 1) return identifier(variant * 7 + index);
        return Integer(IntegerFor(property, place, variant));
    case vcl::TPropertyKind::Boolean: {
        // The first variant sets every flag, the second clears them, the third takes turns;
        // a control stays shown in all three, so that the events find it.
        const bool value = property.Name == "Visible" || (variant == 0) || (variant == 2 && index % 2 == 0);
        return Tagged(value ? vcl::TValueType::vaTrue : vcl::TValueType::vaFalse);
    }
    case vcl::TPropertyKind::String:
        return Text(property.Name == "Font.Name" ? (variant == 0 ? "Tahoma" : "DejaVu Sans") : "Stored " + property.Name);
    case vcl::TPropertyKind::Enumeration:
        // Root and children alike stay in place in the first variant (the identifiers'
        // first), and take the others in turn after that.
        return identifier(variant == 0 ? 0 : variant + index);
    case vcl::TPropertyKind::Set: {
        vcl::FormValue set = Tagged(vcl::TValueType::vaSet);
        for (std::size_t i = 0; i < info.Identifiers.size(); ++i)
            if (variant == 0 || (variant == 2 && i % 2 == 0)) set.Elements.emplace_back(info.Identifiers[i].Name);
        return set;
    }
    case vcl::TPropertyKind::StringList: return ManyLines(variant);
    case vcl::TPropertyKind::Event:
        // No method to name: the target's root stands in for the stored class, which has none.
        return Tagged(vcl::TValueType::vaNil);
    case vcl::TPropertyKind::Object: break;
    case vcl::TPropertyKind::Reference: return Tagged(vcl::TValueType::vaNil);
    case vcl::TPropertyKind::Collection: return Tagged(vcl::TValueType::vaCollection);
    case vcl::TPropertyKind::Float: return Integer(variant);
    case vcl::TPropertyKind::IntegerList: return Tagged(vcl::TValueType::vaList);
    }
    return Integer(1);
}

const TStoredClass& ClassNamed(const std::vector<TStoredClass>& classes, std::string_view name) {
    for (const TStoredClass& stored : classes)
        if (stored.Class->Name == name) return stored;
    throw std::runtime_error("no class " + std::string(name) + " in the layer's tables");
}

vcl::FormObject Object(const std::vector<TStoredClass>& classes, std::string_view class_name, std::string name,
                       const TPlace& place, int variant) {
    vcl::FormObject object;
    object.ClassName = class_name;
    object.Name = std::move(name);
    int index = 0;
    for (const fuzz::TStoredProperty& property : ClassNamed(classes, class_name).Properties)
        object.Properties.push_back({property.Name, ValueFor(property, place, variant, index++)});
    return object;
}

vcl::FormObject Seed(const std::vector<TStoredClass>& classes, std::string_view root_class, int variant) {
    vcl::FormObject root = Object(classes, root_class, "Root", {0, 0, 480, 360}, variant);
    vcl::FormObject panel = Object(classes, "TPanel", "Panel1", {8, 8, 200, 120}, variant);
    panel.Children.push_back(Object(classes, "TMemo", "Memo1", {10, 40, 150, 60}, variant));
    root.Children.push_back(std::move(panel));
    // Past the root's right and bottom edges, and from left of it: a frame root scrolls.
    root.Children.push_back(Object(classes, "TButton", "Button1", {420, 400, 75, 25}, variant));
    root.Children.push_back(Object(classes, "TMemo", "Memo2", {-20, 140, 540, 160}, variant));
    return root;
}

// A root whose memos take text (enabled, editable, as a class makes them): only the places and
// a memo's lines are stored.
vcl::FormObject Placed(std::string_view class_name, std::string name, const TPlace& place) {
    vcl::FormObject object;
    object.ClassName = class_name;
    object.Name = std::move(name);
    for (const auto& [property, value] : {std::pair{"Left", place.Left}, std::pair{"Top", place.Top},
                                          std::pair{"Width", place.Width}, std::pair{"Height", place.Height}})
        object.Properties.push_back({property, Integer(value)});
    return object;
}

vcl::FormObject TextSeed(std::string_view root_class, int variant) {
    vcl::FormObject root = Placed(root_class, "Root", {0, 0, 480, 360});
    vcl::FormObject panel = Placed("TPanel", "Panel1", {8, 8, 200, 120});
    vcl::FormObject memo = Placed("TMemo", "Memo1", {10, 40, 150, 60});
    memo.Properties.push_back({"Lines.Strings", ManyLines(variant)});
    panel.Children.push_back(std::move(memo));
    root.Children.push_back(std::move(panel));
    root.Children.push_back(Placed("TButton", "Button1", {220, 8, 75, 25}));
    root.Children.push_back(Placed("TMemo", "Memo2", {8, 140, 400, 160}));
    return root;
}

// Each variant sends every kind of event, at other widgets and with other details.
std::vector<TUserEvent> EventsFor(int variant) {
    std::vector<TUserEvent> events;
    const auto v = static_cast<std::uint8_t>(variant);
    for (std::uint8_t target = 0; target < 12; target += 3) {
        const auto t = static_cast<std::uint8_t>(target + v);
        events.push_back({TUserAction::WheelNotch, t, static_cast<std::uint8_t>(v + target)});
        events.push_back({TUserAction::ScrollBarStep, t, static_cast<std::uint8_t>(target / 3)});
        events.push_back({TUserAction::Click, t, 0x77});
        events.push_back({TUserAction::Key, t, static_cast<std::uint8_t>(target + 5 * v)});
        events.push_back({TUserAction::DoubleClick, static_cast<std::uint8_t>(t + 1), 0x33});
        events.push_back({TUserAction::Drag, static_cast<std::uint8_t>(t + 2), 0x12});
        events.push_back({TUserAction::Key, t, static_cast<std::uint8_t>(target + 3)});
    }
    // A click at a corner of each widget (a panel's own area rather than a control inside it),
    // then a third of the keys, each to whatever has the focus by then.
    for (std::uint8_t target = 0; target < 12; ++target) events.push_back({TUserAction::Click, target, 0x00});
    for (std::uint8_t key = v; key < 24; key += 3)
        events.push_back({TUserAction::Key, static_cast<std::uint8_t>(key), key});
    events.push_back({TUserAction::WindowChange, static_cast<std::uint8_t>(0x35 + v), static_cast<std::uint8_t>(v)});
    events.push_back({TUserAction::WheelNotch, 0, 1});
    events.push_back({TUserAction::Close, 0, 0});
    return events;
}

// The ways text comes in, at each widget in turn once it has the focus: handed over by another
// program and pasted with each key, copied here and pasted back, chosen from the context menu
// (opened each of its three ways, an item or none chosen), dropped. Seeds of their own: with
// the events above they would pass the most an input sends.
std::vector<TUserEvent> TextEventsFor(int variant) {
    std::vector<TUserEvent> events;
    const auto v = static_cast<std::uint8_t>(variant);
    for (std::uint8_t target = v; target < 12; target += 2) {
        const auto t = static_cast<std::uint8_t>(target);
        events.push_back({TUserAction::Click, t, 0x77});
        events.push_back({TUserAction::Paste, t, static_cast<std::uint8_t>((target % 5 + 1) << 2 | (target & 2))});
        events.push_back({TUserAction::Key, t, 16});  // Ctrl+A
        events.push_back({TUserAction::Paste, t, static_cast<std::uint8_t>(1 | (target & 2))});
        for (std::uint8_t way = 0; way < 3; ++way)
            events.push_back({TUserAction::ContextMenu, t, static_cast<std::uint8_t>(((target + way) % 4) << 2 | way)});
        events.push_back({TUserAction::Drop, t, static_cast<std::uint8_t>((target % 3) << 4 | 0x07)});
    }
    return events;
}

void WriteSeed(const std::filesystem::path& path, const std::vector<TUserEvent>& events, const vcl::FormObject& root) {
    std::vector<std::uint8_t> bytes = fuzz::BindingPrefix(fuzz::TBindingMode::Strict, events);
    const std::vector<std::uint8_t> stream = vcl::WriteBinaryForm(root);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

int Write(const std::filesystem::path& directory) {
    const std::vector<TStoredClass> classes = fuzz::StoredClasses();
    for (const TStoredClass& stored : classes) {
        if (!stored.Root) continue;
        std::string name(stored.Class->Name.substr(1));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        for (int variant = 0; variant < VariantCount; ++variant) {
            const vcl::FormObject root = Seed(classes, stored.Class->Name, variant);
            const std::string suffix = name + "_" + std::to_string(variant) + ".bin";
            WriteSeed(directory / ("every_property_" + suffix), EventsFor(variant), root);
            WriteSeed(directory / ("text_in_" + suffix), TextEventsFor(variant), TextSeed(stored.Class->Name, variant));
        }
    }
    return 0;
}

// What the inputs of a corpus store and do, as names.
struct TReached {
    std::set<std::string> Properties;  // "TMemo.WordWrap"
    std::set<std::string> Roots;
    std::set<int> Actions;
    std::set<int> Modes;
};

void Collect(const std::vector<TStoredClass>& classes, const vcl::FormObject& object, TReached& reached) {
    for (const TStoredClass& stored : classes)
        if (vcl::SameTextAscii(stored.Class->Name, object.ClassName))
            for (const vcl::FormProperty& property : object.Properties)
                reached.Properties.insert(std::string(stored.Class->Name) + "." + property.Name);
    for (const vcl::FormObject& child : object.Children) Collect(classes, child, reached);
}

int Check(const std::filesystem::path& directory) {
    const std::vector<TStoredClass> classes = fuzz::StoredClasses();
    TReached reached;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const fuzz::TBindingInput input = fuzz::SplitBindingInput(bytes);
        for (const TUserEvent& event : input.Events) reached.Actions.insert(static_cast<int>(event.Action));
        reached.Modes.insert(static_cast<int>(input.Mode));
        try {
            const vcl::FormObject tree = vcl::ReadBinaryForm(input.Stream, entry.path().filename().string());
            // Only what the reader applies counts: a stream that names a class no
            // description may create stores nothing.
            if (!fuzz::ReadInto(*fuzz::SandboxRoot(tree.ClassName), tree, vcl::TFormSource::Binary,
                                {.RootStandsIn = true}))
                continue;
            reached.Roots.insert(tree.ClassName);
            Collect(classes, tree, reached);
        } catch (const vcl::EReadError&) {
            // an input that is meant to fail the read
        }
    }
    int missing = 0;
    for (const TStoredClass& stored : classes) {
        if (stored.Root && !reached.Roots.contains(std::string(stored.Class->Name))) {
            std::cerr << "no input has a " << stored.Class->Name << " root\n";
            ++missing;
        }
        for (const fuzz::TStoredProperty& property : stored.Properties)
            if (!reached.Properties.contains(std::string(stored.Class->Name) + "." + property.Name)) {
                std::cerr << "no input stores " << stored.Class->Name << "." << property.Name << '\n';
                ++missing;
            }
    }
    for (int action = 0; action < fuzz::UserActionCount; ++action)
        if (!reached.Actions.contains(action)) {
            std::cerr << "no input sends user action " << action << '\n';
            ++missing;
        }
    for (int mode = 0; mode < fuzz::BindingModeCount; ++mode)
        if (!reached.Modes.contains(mode)) {
            std::cerr << "no input is read in mode " << mode << '\n';
            ++missing;
        }
    if (missing) std::cerr << "(binding_seeds write makes inputs that reach all of it)\n";
    return missing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "write") return Write(argv[2]);
    if (command == "check") return Check(argv[2]);
    std::cerr << "usage: " << argv[0] << " write|check DIRECTORY\n";
    return 2;
}
