#include "description_layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>

#include "ancestor_search.h"
#include "form_files.h"
#include "inherited_components.h"
#include "resource_entry.h"
#include "text_decoding.h"
#include "vcl/exception.h"
#include "vcl/name_rules.h"

namespace formview {

namespace {

namespace fs = std::filesystem;

// A root's class is in the first line of text, or right after the signature (and the
// resource entry's header, which is short) of a binary form.
constexpr std::size_t HeaderBytes = 4096;

std::string FirstBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(HeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string BinaryRootClass(std::string_view bytes) {
    const std::size_t signature = bytes.find("TPF0");
    if (signature == std::string_view::npos || signature > 64) return {};
    std::size_t at = signature + 4;
    if (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xF0) == 0xF0) {
        const bool has_position = (bytes[at] & vcl::ffChildPos) != 0;
        ++at;
        if (has_position && at < bytes.size()) {
            const auto kind = static_cast<vcl::TValueType>(bytes[at]);
            const std::size_t widths[] = {0, 0, 1, 2, 4};
            at += 1 + (static_cast<std::size_t>(kind) < 5 ? widths[static_cast<std::size_t>(kind)] : 0);
        }
    }
    if (at >= bytes.size()) return {};
    const auto length = static_cast<unsigned char>(bytes[at]);
    if (bytes.size() - at - 1 < length) return {};
    return std::string(bytes.substr(at + 1, length));
}

bool IsInherited(const vcl::FormObject& root) { return (root.Flags & vcl::ffInherited) != 0; }

std::string CanonicalName(const std::string& file) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(file, error);
    return error ? file : canonical.string();
}

std::optional<DescriptionFile> TryLoad(const std::string& file, vcl::TCodePage* code_page) {
    try {
        return LoadFile(file, code_page);
    } catch (const vcl::Exception&) {
    } catch (const form_input::FileError&) {
    }
    return std::nullopt;
}

std::string FolderOf(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// The first description among `candidates`, then in the folders from `beside`'s up to its
// repository's root (nearest first), whose root is of `class_name`.
std::string FindDescriptionOf(const std::string& class_name, const std::string& beside,
                              const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates)
        if (vcl::SameTextAscii(RootClassOf(candidate), class_name)) return candidate;
    for (const std::string& folder : SearchFolders(FolderOf(beside)))
        for (const std::string& path : DescriptionsIn(folder))
            if (vcl::SameTextAscii(RootClassOf(path), class_name)) return path;
    return {};
}

struct FoundAncestor {
    std::string File;
    DescriptionFile Layer;
};

struct HoldingSearch {
    std::optional<FoundAncestor> Found;
    std::string Problem;  // why none was taken, when none was
};

std::string Listed(const std::vector<std::string>& files) {
    std::string list;
    for (const std::string& file : files) list += (list.empty() ? "" : ", ") + file;
    return list;
}

// Without a unit source to name the ancestor's class, the ancestor is a description whose tree
// holds every component `inherited` marks inherited: the first such of `candidates` (the files
// given, nearest ancestor first), else the only one, in the folders from `beside`'s up to its
// repository's root, that brings in one of those components itself (a sibling brings in none).
// Two that fit are as likely as each other, and a form read over the wrong one shows what it
// never was: then none is taken. Never one of `applied`, nor one of the inherited root's class.
HoldingSearch FindDescriptionHolding(const vcl::FormObject& inherited, const std::string& beside,
                                     const std::vector<std::string>& candidates, const std::set<std::string>& applied,
                                     vcl::TCodePage* code_page) {
    const auto excluded = [&](const std::string& file) {
        return applied.contains(CanonicalName(file)) || vcl::SameTextAscii(RootClassOf(file), inherited.ClassName);
    };
    for (const std::string& candidate : candidates) {
        if (excluded(candidate)) continue;
        std::optional<DescriptionFile> layer = TryLoad(candidate, code_page);
        if (layer && HoldsEveryInherited(inherited, layer->Description.Tree))
            return {FoundAncestor{candidate, std::move(*layer)}, {}};
    }
    // With nothing marked inherited every description would fit, and none tells more than another.
    const std::vector<std::string> names = InheritedNames(inherited);
    const std::string subject = "the ancestor of " + inherited.ClassName;
    if (names.empty()) return {std::nullopt, subject + " not found (it marks no component inherited)"};
    std::vector<std::string> fitting;
    std::set<std::string> seen;
    for (const std::string& folder : SearchFolders(FolderOf(beside)))
        for (const std::string& path : DescriptionsIn(folder)) {
            if (!seen.insert(CanonicalName(path)).second || excluded(path) || !MayHoldNames(path, names)) continue;
            const vcl::FormObject* skeleton = SkeletonOf(path);
            if (skeleton && HoldsEveryInherited(inherited, *skeleton) && IntroducesAnInherited(inherited, *skeleton))
                fitting.push_back(path);
        }
    if (fitting.empty()) return {std::nullopt, subject + " not found"};
    if (fitting.size() > 1)
        return {std::nullopt, subject + " not found: " + std::to_string(fitting.size()) +
                                  " descriptions hold its inherited components (" + Listed(fitting) + ")"};
    std::optional<DescriptionFile> layer = TryLoad(fitting.front(), code_page);
    if (!layer) return {std::nullopt, subject + " not found: " + fitting.front() + " does not read"};
    return {FoundAncestor{fitting.front(), std::move(*layer)}, {}};
}

}  // namespace

DescriptionFile LoadFile(const std::string& file, vcl::TCodePage* code_page) {
    const form_input::InputFile input(file);
    const std::string name = form_input::DisplayName(file);
    const std::string_view content = input.Bytes();
    if (code_page || form_input::IsBinaryForm(content))
        return {name, form_input::ParseDescription(content, name, code_page), {}};
    // Checked once, here, where the code page is guessed: a large text's check costs as much as
    // a fifth of its parse.
    if (form_input::IsUtf8(content)) return {name, form_input::ParseUtf8Text(content, name), {}};
    // Latin-1 has a character for every byte, where cp1252 has five bytes without one.
    vcl::TCodePage cp1252("cp1252");
    const bool fits_cp1252 = cp1252.ToUtf8(content).InvalidOffset == std::string_view::npos;
    vcl::TCodePage latin1("latin1");
    vcl::TCodePage& page = fits_cp1252 ? cp1252 : latin1;
    return {name, form_input::ParseDescription(content, name, &page), page.Name()};
}

std::string RootClassOf(const std::string& file) {
    const std::string bytes = FirstBytes(file);
    if (form_input::IsBinaryForm(bytes)) return BinaryRootClass(bytes);
    static const std::regex header(R"(^(?:\xEF\xBB\xBF)?\s*(?:object|inherited|inline)\s+(?:[\w.]+\s*:\s*)?([A-Za-z_]\w*))",
                                   std::regex::icase);
    std::smatch match;
    return std::regex_search(bytes, match, header) ? match[1].str() : std::string();
}

std::string DeclaredAncestor(const std::string& file, const std::string& class_name) {
    if (!vcl::IsIdentifier(class_name)) return {};
    const std::regex pascal("\\b" + class_name + R"(\s*=\s*class\s*\(\s*([A-Za-z_][\w.]*))", std::regex::icase);
    const std::regex cpp("\\bclass\\s+(?:\\w+\\s+)?" + class_name + R"(\s*:\s*public\s+([A-Za-z_]\w*))");
    for (const char* extension : {".pas", ".pp", ".h", ".hpp"}) {
        fs::path unit = fs::path(file).replace_extension(extension);
        std::ifstream in(unit, std::ios::binary);
        if (!in) continue;
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch match;
        if (std::regex_search(source, match, extension[1] == 'p' ? pascal : cpp)) {
            std::string ancestor = match[1].str();
            if (const std::size_t dot = ancestor.rfind('.'); dot != std::string::npos) ancestor.erase(0, dot + 1);
            return ancestor;
        }
    }
    return {};
}

std::string AppliedAncestors(const DescriptionChain& chain) {
    std::string files;
    for (std::size_t i = chain.Layers.size() - 1; i-- > 0;)
        files += (files.empty() ? "" : ", ") + chain.Layers[i].File;
    return files;
}

DescriptionChain LoadChain(const std::string& file, const std::vector<std::string>& others, vcl::TCodePage* code_page) {
    DescriptionChain chain;
    chain.Layers.push_back(LoadFile(file, code_page));
    std::set<std::string> seen{CanonicalName(file)};
    std::vector<std::string> unused = others;
    std::string current = file;
    while (IsInherited(chain.Layers.front().Description.Tree)) {
        const vcl::FormObject& inherited = chain.Layers.front().Description.Tree;
        const std::string ancestor = DeclaredAncestor(current, inherited.ClassName);
        std::optional<FoundAncestor> found;
        std::string problem;
        if (!ancestor.empty()) {
            const std::string file_of_class = FindDescriptionOf(ancestor, current, unused);
            // The guard against a chain that comes back to itself: a file is applied once.
            if (!file_of_class.empty() && !seen.contains(CanonicalName(file_of_class)))
                if (std::optional<DescriptionFile> layer = TryLoad(file_of_class, code_page))
                    found = FoundAncestor{file_of_class, std::move(*layer)};
            problem = ancestor + " not found";
        } else {
            HoldingSearch search = FindDescriptionHolding(inherited, current, unused, seen, code_page);
            found = std::move(search.Found);
            problem = std::move(search.Problem);
        }
        if (!found) {
            chain.MissingAncestor = problem;
            break;
        }
        seen.insert(CanonicalName(found->File));
        std::erase(unused, found->File);
        current = found->File;
        chain.Layers.insert(chain.Layers.begin(), std::move(found->Layer));
    }
    return chain;
}

}  // namespace formview
