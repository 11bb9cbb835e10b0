/*
 * Supports form tools that handle many files in one run. OutputFolder maps each input to a path in
 * one folder and remembers every output it has handed out, refusing an input that would overwrite
 * itself or an earlier input's output. Progress redraws one status line on standard error, but
 * only when standard error is a terminal.
 */
#include "many_files.h"

#include <filesystem>
#include <unistd.h>

namespace form_input {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(std::string folder, std::string extension)
    : folder_(std::move(folder)), extension_(std::move(extension)) {}

std::optional<std::string> OutputFolder::OutputFor(const std::string& input, std::string& problem) {
    fs::path name = fs::path(input).filename();
    // For example, input "src/Main.dfm" with extension ".txt" and folder "out" gives
    // "out/Main.txt"; an empty extension keeps ".dfm".
    if (!extension_.empty()) name.replace_extension(extension_);
    const std::string output = (fs::path(folder_) / name).string();
    std::error_code error;
    // weakly_canonical resolves the existing part of each path, so "out/../src/Main.dfm" compares
    // equal to "src/Main.dfm".
    const fs::path canonical_output = fs::weakly_canonical(output, error);
    const fs::path canonical_input = fs::weakly_canonical(input, error);
    if (canonical_output == canonical_input) {
        problem = "would write over itself as " + output + "; name another folder";
        return std::nullopt;
    }
    // Keys are canonical outputs, so inputs of one file name from different folders collide;
    // try_emplace keeps the first input, and the message names it.
    const auto [earlier, first] = written_.try_emplace(canonical_output.string(), input);
    if (!first) {
        problem = "has the name of " + earlier->second + ", written to " + output + " already; not written";
        return std::nullopt;
    }
    return output;
}

Progress::Progress(std::ostream& err, std::size_t total)
    : err_(err), total_(total), shown_(::isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() { Clear(); }

void Progress::Starting(const std::string& file) {
    ++done_;
    if (!shown_) return;
    // "\r" returns to the start of the line and ESC [K erases to its end, so each file's line
    // replaces the one before it.
    err_ << "\r\x1b[K[" << done_ << '/' << total_ << "] " << file << std::flush;
}

void Progress::Clear() {
    // The same erase with no text, so a message written next starts on a clean line.
    if (shown_) err_ << "\r\x1b[K" << std::flush;
}

}  // namespace form_input
