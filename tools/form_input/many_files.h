// What a form tool does when it is given many files in one run: each one's output in a folder,
// under the input's own name, and the run's progress on a terminal.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace form_input {

// Where each input's output goes in one folder: the input's file name, with `extension` in
// place of its own when one is given. Two inputs of one name, or an output that would be an
// input, are refused rather than written over.
class OutputFolder {
public:
    OutputFolder(std::string folder, std::string extension);

    // The output's path for `input`, or nullopt with `problem` saying why there is none.
    std::optional<std::string> OutputFor(const std::string& input, std::string& problem);

private:
    std::string folder_;
    std::string extension_;
    std::map<std::string, std::string> written_;  // output path -> the input it came from
};

// "[N/TOTAL] FILE" over one line of standard error while the run goes on, when standard error
// is a terminal; nothing otherwise, so that a log holds only the messages.
class Progress {
public:
    Progress(std::ostream& err, std::size_t total);
    ~Progress();  // clears the line
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Starting(const std::string& file);
    // Before a message of the run's: the progress line is cleared, and comes back with the next file.
    void Clear();

private:
    std::ostream& err_;
    std::size_t total_;
    std::size_t done_ = 0;
    bool shown_;
};

}  // namespace form_input
