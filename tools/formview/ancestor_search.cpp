/*
 * Finds and caches what an ancestor search needs: the folders to look in, the .dfm files of each
 * folder, each file's component tree without properties, and a quick byte scan that rules out
 * files lacking the names sought. SearchFolders climbs from a folder toward the file-system root
 * until it meets a repository root. DescriptionsIn and SkeletonOf keep function-static maps keyed
 * by path, each entry tagged with the Stamp it was read at and read again when the Stamp differs.
 * ReadSkeleton feeds a binary or text form through SkeletonBuilder, which passes only object
 * headers on to a tree builder.
 */
#include "ancestor_search.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "form_files.h"
#include "resource_entry.h"
#include "text_decoding.h"
#include "vcl/exception.h"
#include "vcl/name_rules.h"
#include "form_stream_events.h"

namespace formview {

namespace {

namespace fs = std::filesystem;

// What a cached entry was read from: a file or folder that changed since is read again, as the
// window's reload of an edited ancestor needs.
struct Stamp {
    fs::file_time_type Modified;
    std::uintmax_t Size = 0;
    bool operator==(const Stamp&) const = default;
};

// A folder gets size 0, so for a folder only its modification time tells a change. A path that
// cannot be examined gives nullopt, which the callers turn into an empty list or a null skeleton.
std::optional<Stamp> StampOf(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type modified = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    const std::uintmax_t size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    if (error) return std::nullopt;
    return Stamp{modified, size};
}

bool IsProjectFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return std::ranges::any_of(std::initializer_list<std::string_view>{".dpr", ".dpk", ".lpr", ".dproj", ".lpi"},
                               [&](std::string_view project) { return vcl::SameTextAscii(extension, project); });
}

bool IsRepositoryRoot(const fs::path& folder) {
    std::error_code error;
    // A .git entry of any kind counts. Failing that, any regular file in the folder with a project
    // extension makes it a root. A folder that cannot be listed is no root.
    if (fs::exists(folder / ".git", error)) return true;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsProjectFile(it->path()) && it->is_regular_file(error)) return true;
    return false;
}

// Keeps headers and drops properties: a candidate is judged by its names alone.
class SkeletonBuilder final : public vcl::detail::FormObjectSink {
public:
    void BeginObject(const vcl::FormObject& header) override { tree_.BeginObject(header); }
    void Property(const vcl::FormProperty&) override {}
    void EndObject() override { tree_.EndObject(); }
    vcl::FormObject TakeRoot() { return tree_.TakeRoot(); }

private:
    vcl::detail::FormTreeBuilder tree_;
};

// Any library or file error gives nullopt, so a file that does not read as a form is simply no
// candidate.
std::optional<vcl::FormObject> ReadSkeleton(const std::string& file) {
    try {
        const form_input::InputFile input(file);
        const std::string_view content = input.Bytes();
        const std::string name = form_input::DisplayName(file);
        SkeletonBuilder builder;
        if (form_input::IsBinaryForm(content)) {
            const form_input::BinaryFormFile stream(content, name);
            vcl::detail::ReadBinaryForm(stream.Bytes(), name, nullptr, builder, stream.Place());
        } else {
            // Names are ASCII or UTF-8 in any real description; a text in another code page
            // reads as Latin-1 here, which keeps every ASCII name as it is.
            vcl::TCodePage latin1("latin1");
            std::string decoded;
            // Null for UTF-8 content, Latin-1 otherwise.
            vcl::TCodePage* page = form_input::IsUtf8(content) ? nullptr : &latin1;
            vcl::detail::ParseTextForm(form_input::DecodeTextInput(content, page, name, decoded), name, builder);
        }
        return builder.TakeRoot();
    } catch (const vcl::Exception&) {
    } catch (const form_input::FileError&) {
    }
    return std::nullopt;
}

// Whether `text` holds `name` in any ASCII case. Most of a folder's files hold none of the names
// looked for, so the search goes from one place of the first letter (either case, found by
// memchr) to the next, and compares the rest only there.
bool ContainsIgnoringCase(std::string_view text, std::string_view name) {
    if (name.empty()) return true;
    const auto found_from = [&](char first) {
        const char* at = text.data();
        const char* const end = text.data() + text.size();
        while (static_cast<std::size_t>(end - at) >= name.size()) {
            // The length passed to memchr stops name.size()-1 bytes before the end, so any hit has
            // room for the whole name. Example: text "abcXyz" and name "xyz": the search for 'X'
            // covers 6-3+1=4 bytes, finds it at offset 3, and "Xyz" compares equal.
            at = static_cast<const char*>(std::memchr(at, first, static_cast<std::size_t>(end - at) - name.size() + 1));
            if (!at) return false;
            if (vcl::SameTextAscii(std::string_view(at, name.size()), name)) return true;
            ++at;
        }
        return false;
    };
    const char upper = vcl::AsciiToUpper(name[0]);
    const char lower = vcl::AsciiToLower(name[0]);
    // The lower-case pass runs only when the first character has two cases, so a name starting
    // with '_' is scanned once.
    return found_from(upper) || (lower != upper && found_from(lower));
}

template <typename Value>
struct Cached {
    Stamp ReadAt;
    Value Content;
};

}  // namespace

std::vector<std::string> SearchFolders(const std::string& folder) {
    std::error_code error;
    // An empty folder stands for the current one; normalising lets parent_path climb without "."
    // or ".." steps.
    const fs::path start = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), error).lexically_normal();
    std::vector<std::string> folders;
    for (fs::path at = start;; at = at.parent_path()) {
        // The first entry keeps the folder as the caller gave it (or "."); the folders above it
        // are absolute.
        folders.push_back(at == start ? (folder.empty() ? std::string(".") : folder) : at.string());
        if (IsRepositoryRoot(at)) return folders;
        // At the file-system root, parent_path returns the same path, which ends the climb.
        if (at == at.parent_path() || at.parent_path().empty()) break;
    }
    // No repository root was met on the way up: only the starting folder is kept.
    folders.resize(1);
    return folders;
}

const std::vector<std::string>& DescriptionsIn(const std::string& folder) {
    // Shared by every call in the run. A changed folder is relisted into the same map entry, so a
    // reference returned earlier then sees the new list.
    static std::map<std::string, Cached<std::vector<std::string>>> listed;
    const std::optional<Stamp> stamp = StampOf(folder);
    static const std::vector<std::string> none;
    if (!stamp) return none;
    auto found = listed.find(folder);
    if (found != listed.end() && found->second.ReadAt == *stamp) return found->second.Content;
    std::error_code error;
    std::vector<std::string> descriptions;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (vcl::SameTextAscii(it->path().extension().string(), ".dfm") && it->is_regular_file(error))
            descriptions.push_back(it->path().string());
    // Sorted so that the search order, and with it the first match, does not depend on directory
    // iteration order.
    std::sort(descriptions.begin(), descriptions.end());
    return listed.insert_or_assign(folder, Cached<std::vector<std::string>>{*stamp, std::move(descriptions)})
        .first->second.Content;
}

const vcl::FormObject* SkeletonOf(const std::string& file) {
    static std::map<std::string, Cached<std::optional<vcl::FormObject>>> read;
    const std::optional<Stamp> stamp = StampOf(file);
    if (!stamp) return nullptr;
    auto found = read.find(file);
    // A failed read is cached too, as nullopt, so the file is not parsed again until its Stamp
    // changes.
    if (found == read.end() || !(found->second.ReadAt == *stamp))
        found = read.insert_or_assign(file, Cached<std::optional<vcl::FormObject>>{*stamp, ReadSkeleton(file)}).first;
    return found->second.Content ? &*found->second.Content : nullptr;
}

bool MayHoldNames(const std::string& file, const std::vector<std::string>& names) {
    try {
        const form_input::InputFile input(file);
        const std::string_view bytes = input.Bytes();
        // UTF-16 text, with either byte order mark, holds no names as ASCII bytes, so the file
        // stays a candidate.
        if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
        return std::ranges::all_of(names, [&](const std::string& name) {
            // A name with any byte of 0x80 or above cannot be matched byte for byte in an unknown
            // encoding, so it never rules the file out.
            if (!std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return true;
            return ContainsIgnoringCase(bytes, name);
        });
    } catch (const form_input::FileError&) {
        // A file that cannot be opened is ruled out.
        return false;
    }
}

}  // namespace formview
