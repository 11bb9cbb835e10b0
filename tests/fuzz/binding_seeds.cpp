// The binding target's seeds, made from the layer's class tables, and the check that the
// committed corpus still reaches everything the tables hold.
//   binding_seeds write DIRECTORY   writes the seeds (they are committed in binding_corpus/)
//   binding_seeds check DIRECTORY   fails, naming what is missing, unless the inputs there
//                                   store every property of every class, have every kind of
//                                   root and send every kind of user event, or unless each
//                                   of them fits within an input's bytes
// Every seed stays within the bytes that the fuzz runs allow an input (MaxInputSize): libFuzzer
// cuts a longer one short, and a stream cut short reads nothing (a root or a control storing more
// is stored in slices, each an input of its own). The every_property_ seeds are a
// root of each kind storing every property its class has, holding a panel (with a memo), a
// button and a memo that reach beyond the root (a frame, which descriptions name only as a
// root, then scrolls); the every_class_ seeds are plain forms holding, a few at a time, one
// control of each class the layer creates, each storing every property its class has, pictures
// as stored (a bitmap, an icon, a PNG). The variants differ in the values (the Booleans one way,
// then the other, the identifiers in turn, the picture formats) and in the events they send;
// each root kind also has a text_in_ twin whose memos take text, which sends the ways text
// comes in (pasted, dropped, the menu).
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

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A 2 by 2 BMP file, 24 bits a pixel, the bottom-left pixel (a glyph's transparent colour)
// differing from the others.
std::string BmpFile() {
    std::string bmp = "BM";
    AppendLittleEndian(bmp, 14 + 40 + 16, 4);
    AppendLittleEndian(bmp, 0, 4);
    AppendLittleEndian(bmp, 14 + 40, 4);
    for (const std::uint32_t field : {40u, 2u, 2u}) AppendLittleEndian(bmp, field, 4);
    AppendLittleEndian(bmp, 1, 2);
    AppendLittleEndian(bmp, 24, 2);
    for (int field = 0; field < 6; ++field) AppendLittleEndian(bmp, 0, 4);
    // Rows bottom up, each padded to four bytes.
    bmp += std::string("\xff\x00\xff\x20\x40\x60\x00\x00", 8);
    bmp += std::string("\x20\x40\x60\x20\x40\x60\x00\x00", 8);
    return bmp;
}

// A bitmap as its class stores it: the file's size, then the file.
std::string SizedBmp() {
    std::string sized;
    const std::string bmp = BmpFile();
    AppendLittleEndian(sized, static_cast<std::uint32_t>(bmp.size()), 4);
    return sized + bmp;
}

// An icon file with one 2 by 2 image of 32 bits a pixel and its mask.
std::string IcoFile() {
    std::string ico;
    for (const std::uint32_t field : {0u, 1u, 1u}) AppendLittleEndian(ico, field, 2);
    ico += std::string("\x02\x02\x00\x00", 4);
    AppendLittleEndian(ico, 1, 2);
    AppendLittleEndian(ico, 32, 2);
    AppendLittleEndian(ico, 40 + 16 + 8, 4);
    AppendLittleEndian(ico, 6 + 16, 4);
    for (const std::uint32_t field : {40u, 2u, 4u}) AppendLittleEndian(ico, field, 4);
    AppendLittleEndian(ico, 1, 2);
    AppendLittleEndian(ico, 32, 2);
    for (int field = 0; field < 6; ++field) AppendLittleEndian(ico, 0, 4);
    for (int pixel = 0; pixel < 4; ++pixel) ico += std::string("\x20\x40\x60\xff", 4);
    ico += std::string(8, '\0');
    return ico;
}

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendChunk(std::string& png, std::string_view type, const std::string& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    AppendBigEndian(png, Crc32(typed));
}

// A 1 by 1 PNG file: one RGBA pixel, its scan line in a zlib stream of one stored block.
std::string PngFile() {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, 1);
    AppendBigEndian(header, 1);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    AppendChunk(png, "IHDR", header);
    const std::string line("\x00\x20\x40\x60\xff", 5);
    std::uint32_t a = 1, b = 0;
    for (const char c : line) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    std::string deflated = std::string("\x78\x01\x01\x05\x00\xfa\xff", 7) + line;
    AppendBigEndian(deflated, b << 16 | a);
    AppendChunk(png, "IDAT", deflated);
    AppendChunk(png, "IEND", "");
    return png;
}

// A picture as stored: its class's name, then that class's stream.
std::string PictureData(int variant) {
    const auto named = [](std::string_view class_name, const std::string& stream) {
        return std::string(1, static_cast<char>(class_name.size())) + std::string(class_name) + stream;
    };
    switch (variant) {
    case 0: return named("TBitmap", SizedBmp());
    case 1: return named("TIcon", IcoFile());
    default: return named("TPngImage", PngFile());
    }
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
    // A picture's data, in the stream of the graphic's class.
    if (name == "Picture.Data") return Text(PictureData(variant), vcl::TValueType::vaBinary);
    if (name == "Icon.Data") return Text(IcoFile(), vcl::TValueType::vaBinary);
    // A view's stored items: none, in the newer format after its version byte.
    if (name == "Items.NodeData") return Text(std::string("\x03\0\0\0\0", 5), vcl::TValueType::vaBinary);
    if (name == "Items.Data" || name == "Items.ItemData")
        return Text(std::string(4, '\0'), vcl::TValueType::vaBinary);
    if (name.size() > 5 && name.substr(name.size() - 5) == ".Data") return Text(SizedBmp(), vcl::TValueType::vaBinary);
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
        // A string that names a component (a data source, a focus control, an image list, a
        // menu) is stored as an identifier, or nil for none; a password character is one
        // character.
        for (const std::string_view named : {"Source", "Control", "Images", "Menu"})
            if (name.ends_with(named)) return Tagged(vcl::TValueType::vaNil);
        if (name == "PasswordChar") return Text("*");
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

// A root of one kind that stores every property its class has, holding a panel (with a memo),
// a button and a memo, placed only, past its edges.
vcl::FormObject Seed(const std::vector<TStoredClass>& classes, std::string_view root_class, int variant) {
    vcl::FormObject root = Object(classes, root_class, "Root", {0, 0, 480, 360}, variant);
    vcl::FormObject panel = Placed("TPanel", "Panel1", {8, 8, 200, 120});
    panel.Children.push_back(Placed("TMemo", "Memo1", {10, 40, 150, 60}));
    root.Children.push_back(std::move(panel));
    // Past the root's right and bottom edges, and from left of it: a frame root scrolls.
    root.Children.push_back(Placed("TButton", "Button1", {420, 400, 75, 25}));
    root.Children.push_back(Placed("TMemo", "Memo2", {-20, 140, 540, 160}));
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

// An input's bytes: the prefix its events make, then the stream.
std::vector<std::uint8_t> SeedBytes(const std::vector<TUserEvent>& events, const vcl::FormObject& root) {
    std::vector<std::uint8_t> bytes = fuzz::BindingPrefix(fuzz::TBindingMode::Strict, events);
    const std::vector<std::uint8_t> stream = vcl::WriteBinaryForm(root);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return bytes;
}

void WriteSeed(const std::filesystem::path& path, const std::vector<TUserEvent>& events, const vcl::FormObject& root) {
    const std::vector<std::uint8_t> bytes = SeedBytes(events, root);
    if (bytes.size() > fuzz::MaxInputSize)
        throw std::runtime_error(path.filename().string() + " takes " + std::to_string(bytes.size()) +
                                 " bytes, more than an input has");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// `whole` in the fewest slices that each fit: every slice holds the next part of the
// properties of what `stores` picks in it (the object itself, or the item inside its menu);
// the children stay in the first slice alone unless `children_in_each`. None when no count
// of slices fits.
template <typename Stores, typename Fits>
std::vector<vcl::FormObject> Slices(const vcl::FormObject& whole, Stores stores, Fits fits, bool children_in_each) {
    vcl::FormObject copy = whole;
    const std::vector<vcl::FormProperty> properties = stores(copy).Properties;
    for (std::size_t count = 1; count <= properties.size(); ++count) {
        const std::size_t size = (properties.size() + count - 1) / count;
        std::vector<vcl::FormObject> pieces;
        bool fit = true;
        for (std::size_t first = 0; first < properties.size(); first += size) {
            vcl::FormObject piece = whole;
            if (!pieces.empty() && !children_in_each) piece.Children.clear();
            stores(piece).Properties.assign(
                properties.begin() + static_cast<std::ptrdiff_t>(first),
                properties.begin() + static_cast<std::ptrdiff_t>(std::min(first + size, properties.size())));
            fit = fit && fits(piece);
            pieces.push_back(std::move(piece));
        }
        if (fit) return pieces;
    }
    return {};
}

// A root storing every property of its class, or, where that is more than one input holds,
// the root in slices, the first holding the children (STEM.bin, then STEM_slice2.bin, ...).
void WriteRootSeeds(const std::filesystem::path& directory, const std::string& stem,
                    const std::vector<TUserEvent>& events, const vcl::FormObject& root) {
    const std::vector<vcl::FormObject> pieces = Slices(
        root, [](vcl::FormObject& object) -> vcl::FormObject& { return object; },
        [&](const vcl::FormObject& piece) { return SeedBytes(events, piece).size() <= fuzz::MaxInputSize; }, false);
    if (pieces.empty()) WriteSeed(directory / (stem + ".bin"), events, root);  // fails, naming the seed
    for (std::size_t k = 0; k < pieces.size(); ++k)
        WriteSeed(directory / (stem + (k == 0 ? "" : "_slice" + std::to_string(k + 1)) + ".bin"), events, pieces[k]);
}

// Plain forms holding one control of each class a description creates (the roots have seeds
// of their own), each storing every property its class has, as many to a form as an input's
// bytes allow.
std::vector<vcl::FormObject> EveryClassSeeds(const std::vector<TStoredClass>& classes, int variant,
                                             const std::vector<TUserEvent>& events) {
    std::vector<vcl::FormObject> seeds;
    const auto empty_form = [] { return Placed("TForm", "Root", {0, 0, 480, 360}); };
    vcl::FormObject form = empty_form();
    const auto control = [&](const TStoredClass& stored, std::size_t at) {
        const TPlace place{8 + static_cast<int>(at % 4) * 115, 8 + static_cast<int>(at / 4) * 70, 105, 60};
        vcl::FormObject object =
            Object(classes, stored.Class->Name, std::string(stored.Class->Name.substr(1)) + "1", place, variant);
        // A menu item lives in a menu, never in a form itself.
        if (stored.Class->Name != "TMenuItem") return object;
        vcl::FormObject menu;
        menu.ClassName = "TPopupMenu";
        menu.Name = "ItemsMenu";
        menu.Children.push_back(std::move(object));
        return menu;
    };
    // A control storing more than a form of its own can hold is stored in slices, each in a
    // form of its own: every property is still stored by some seed.
    const auto alone = [&](vcl::FormObject piece) {
        vcl::FormObject seed = empty_form();
        seed.Children.push_back(std::move(piece));
        return seed;
    };
    // A menu item's properties are those of the item inside its menu.
    const auto stores = [](vcl::FormObject& object) -> vcl::FormObject& {
        return object.ClassName == "TPopupMenu" ? object.Children.front() : object;
    };
    const auto fits_alone = [&](const vcl::FormObject& piece) {
        return SeedBytes(events, alone(piece)).size() <= fuzz::MaxInputSize;
    };
    for (const TStoredClass& stored : classes) {
        if (stored.Root) continue;
        vcl::FormObject grown = form;
        grown.Children.push_back(control(stored, form.Children.size()));
        if (SeedBytes(events, grown).size() <= fuzz::MaxInputSize) {
            form = std::move(grown);
            continue;
        }
        if (!form.Children.empty()) seeds.push_back(std::move(form));
        form = empty_form();
        form.Children.push_back(control(stored, 0));
        if (SeedBytes(events, form).size() <= fuzz::MaxInputSize) continue;
        std::vector<vcl::FormObject> pieces = Slices(control(stored, 0), stores, fits_alone, true);
        if (pieces.empty()) pieces.push_back(control(stored, 0));  // too large even so: its write says
        for (vcl::FormObject& piece : pieces) seeds.push_back(alone(std::move(piece)));
        form = empty_form();
    }
    if (!form.Children.empty()) seeds.push_back(std::move(form));
    return seeds;
}

int Write(const std::filesystem::path& directory) {
    const std::vector<TStoredClass> classes = fuzz::StoredClasses();
    for (int variant = 0; variant < VariantCount; ++variant) {
        for (const TStoredClass& stored : classes) {
            if (!stored.Root) continue;
            std::string name(stored.Class->Name.substr(1));
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            const vcl::FormObject root = Seed(classes, stored.Class->Name, variant);
            const std::string suffix = name + "_" + std::to_string(variant) + ".bin";
            WriteRootSeeds(directory, "every_property_" + name + "_" + std::to_string(variant), EventsFor(variant), root);
            WriteSeed(directory / ("text_in_" + suffix), TextEventsFor(variant), TextSeed(stored.Class->Name, variant));
        }
        const std::vector<TUserEvent> events = EventsFor(variant);
        const std::vector<vcl::FormObject> seeds = EveryClassSeeds(classes, variant, events);
        for (std::size_t seed = 0; seed < seeds.size(); ++seed)
            WriteSeed(directory / ("every_class_" + std::to_string(seed) + "_" + std::to_string(variant) + ".bin"),
                      events, seeds[seed]);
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
    int missing = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (bytes.size() > fuzz::MaxInputSize) {
            std::cerr << entry.path().filename().string() << " takes " << bytes.size()
                      << " bytes: the fuzz runs cut it short, and it reads nothing there\n";
            ++missing;
            continue;
        }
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
