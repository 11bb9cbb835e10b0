/*
 * Loads a description file into a tree, choosing the binary reader or the text parser by the
 * file's content, and prints a file's problems sorted by their place. ProblemPrinter keeps each
 * line with a sort key and writes them all to its stream only when it is destroyed. A message
 * taken from an exception gets the key SIZE_MAX, so it comes after every problem the reader
 * reported.
 */
#include "check_report.h"

#include <algorithm>
#include <string_view>

#include "form_files.h"
#include "resource_entry.h"
#include "vcl/exception.h"

namespace formconv {

using form_input::BinaryFormFile;
using form_input::FileError;
using form_input::InputFile;
using form_input::IsBinaryForm;

ProblemPrinter::~ProblemPrinter() {
    // A stable sort keeps problems at one place in the order they were reported.
    std::stable_sort(lines_.begin(), lines_.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (const auto& line : lines_) out_ << std::get<2>(line) << '\n';
}

void ProblemPrinter::Add(std::size_t position, std::size_t column, std::string line) {
    lines_.emplace_back(position, column, std::move(line));
}

void ProblemPrinter::Report(const vcl::TReadProblem& problem) {
    // A text problem's Position is a line, shown with its column; a binary problem's Position is a
    // byte offset and its column is left out.
    const std::string where = kind_ == vcl::TFormSource::Text
                                  ? ":" + std::to_string(problem.Position) + ":" + std::to_string(problem.Column)
                                  : ": offset " + std::to_string(problem.Position);
    Add(problem.Position, problem.Column, file_ + where + ": error: " + problem.Message);
}

void ProblemPrinter::ReportLocated(const std::string& message) {
    const std::string prefix = file_ + (kind_ == vcl::TFormSource::Text ? ":" : ": ");
    std::string_view rest = message;
    if (rest.starts_with(prefix)) {
        rest.remove_prefix(prefix.size());
        // The place runs up to the first ": ": with file "a.dfm" and message "a.dfm:3:7: bad",
        // rest is "3:7: bad" and the line becomes "a.dfm:3:7: error: bad".
        if (const std::size_t end = rest.find(": "); end != std::string_view::npos) {
            // Last: such a fault ends the file's reading.
            Add(SIZE_MAX, 0,
                prefix + std::string(rest.substr(0, end)) + ": error: " + std::string(rest.substr(end + 2)));
            return;
        }
    }
    Add(SIZE_MAX, 0, file_ + ": error: " + message);
}

std::optional<LoadedDescription> LoadDescription(const std::string& file, std::ostream& out) {
    std::string content;
    try {
        // The bytes are copied because the InputFile is a temporary that ends with this statement.
        content = std::string(InputFile(file).Bytes());
    } catch (const FileError& error) {
        out << file << ": error: formconv: " << error.what() << '\n';
        return std::nullopt;
    }
    const bool binary = IsBinaryForm(content);
    // Made before the try so that its destructor prints the reported line when the function
    // returns.
    ProblemPrinter printer(out, file, binary ? vcl::TFormSource::Binary : vcl::TFormSource::Text);
    try {
        if (binary) {
            const BinaryFormFile stream(content, file);
            LoadedDescription loaded{vcl::ReadBinaryForm(stream.Bytes(), file, nullptr, stream.Place()),
                                     vcl::TFormSource::Binary};
            // Bytes left after the root object raise, and the loaded tree is then not returned.
            stream.CheckNothingFollows();
            return loaded;
        }
        return LoadedDescription{vcl::ParseTextForm(content, file), vcl::TFormSource::Text};
    } catch (const vcl::Exception& error) {
        printer.ReportLocated(error.Message());
        return std::nullopt;
    }
}

}  // namespace formconv
