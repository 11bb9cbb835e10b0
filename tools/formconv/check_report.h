// What the checks share: loading a description file into a tree, and printing problems as
// FILE:LINE:COL: error: MESSAGE (text) or FILE: offset N: error: MESSAGE (binary).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "vcl/form_reader.h"
#include "vcl/form_stream.h"

namespace formconv {

class ProblemPrinter final : public vcl::TReadProblems {
public:
    ProblemPrinter(std::ostream& out, std::string file, vcl::TFormSource kind)
        : out_(out), file_(std::move(file)), kind_(kind) {}
    ProblemPrinter(const ProblemPrinter&) = delete;
    ProblemPrinter& operator=(const ProblemPrinter&) = delete;
    // The file's problems go out in the order they stand in it (the reader finds an object's
    // properties before its children).
    ~ProblemPrinter();

    // A problem the reader found.
    void Report(const vcl::TReadProblem& problem) override;
    // A message that carries its own place, "<file>: offset N: ..." or "<file>:L:C: ...", as
    // the stream code and the parser raise them; any other goes out with the file alone.
    void ReportLocated(const std::string& message);

    int Count() const noexcept { return static_cast<int>(lines_.size()); }

private:
    void Add(std::size_t position, std::size_t column, std::string line);

    std::ostream& out_;
    std::string file_;
    vcl::TFormSource kind_;
    std::vector<std::tuple<std::size_t, std::size_t, std::string>> lines_;
};

struct LoadedDescription {
    vcl::FormObject Tree;
    vcl::TFormSource Kind;
};

// Reads and parses `file` (binary when it is a bare stream or a resource entry, else text);
// nothing, with the problem printed to `out`, when it cannot.
std::optional<LoadedDescription> LoadDescription(const std::string& file, std::ostream& out);

}  // namespace formconv
