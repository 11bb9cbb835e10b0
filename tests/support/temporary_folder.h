#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// A fresh folder under the system's temporary folder for one test, removed with everything in
// it when the test is done, even where the test took away its permissions.
class TemporaryFolder {
public:
    // `name` starts the folder's name; a unique suffix follows it after a dash.
    explicit TemporaryFolder(std::string_view name = "framehost-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Writes `content` to the file `name` in the folder and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

// The whole content of a file, or "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Replaces `path` with `content`, byte for byte.
void WriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace test_support
