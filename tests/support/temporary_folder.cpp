/*
 * Gives each test a private folder that is deleted on destruction, plus whole-file read and write
 * helpers. The constructor makes the folder atomically, so two tests never share one. The
 * destructor puts back the permissions needed for removal first, because a test may leave folders
 * it cannot be deleted from.
 */
#include "temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(std::string_view name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX inside the buffer, so after it succeeds `pattern` holds
    // the folder's real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder '" + pattern + "': " + std::strerror(errno));
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A test may have made a folder inside unwritable to see a write fail; give the owner
    // back what removing needs before removing.
    std::error_code ignored;
    // Every call here uses the error_code overloads, so a folder that is already gone or half
    // removed never makes the destructor throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Permissions go onto each directory as the iterator reaches it, before increment descends
    // into it, so a locked folder is opened before it is entered. Symlinks are skipped so that no
    // target outside the folder is changed.
    for (auto entry = fs::recursive_directory_iterator(path_, ignored); entry != fs::recursive_directory_iterator();
         entry.increment(ignored))
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    const fs::path path = path_ / name;
    WriteFile(path, content);
    return path;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, the iterator starts at its end, and
    // the result is "".
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace test_support
