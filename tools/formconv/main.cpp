// formconv [--to-binary | --to-text] INPUT OUTPUT
// Converts a form description between its text form and the binary stream. The direction
// follows from INPUT unless given: a file that starts with the stream's signature becomes text.
#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form_files.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace {

enum class Direction { ToBinary, ToText };

enum ExitStatus { Success = 0, ConversionFailed = 1, UsageError = 2 };

constexpr std::string_view Usage = "usage: formconv [--to-binary | --to-text] INPUT OUTPUT";

constexpr std::string_view Help =
    "Converts a form description between its text form and its binary stream.\n"
    "Without an option the direction follows from INPUT: a binary stream (starting with\n"
    "\"TPF0\") becomes text, anything else is read as text and becomes binary.\n"
    "OUTPUT is left untouched when it already holds the result, and is never changed\n"
    "when the conversion fails. Exit status: 0 done, 1 conversion failed, 2 usage error.\n";

struct Arguments {
    std::optional<Direction> ChosenDirection;
    std::vector<std::string> Files;
};

int UsageFailure(std::string_view problem) {
    std::cerr << "formconv: " << problem << '\n' << Usage << '\n';
    return UsageError;
}

std::string Convert(const std::string& input, std::string_view content, std::optional<Direction> chosen) {
    const Direction direction =
        chosen.value_or(content.starts_with("TPF0") ? Direction::ToText : Direction::ToBinary);
    if (direction == Direction::ToText) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                                  content.size());
        const vcl::FormObject root = vcl::ReadBinaryForm(bytes, input);
        try {
            return vcl::WriteTextForm(root);
        } catch (const vcl::EFilerError& error) {
            throw vcl::EFilerError(input + ": " + error.Message());
        }
    }
    const std::vector<std::uint8_t> bytes = vcl::WriteBinaryForm(vcl::ParseTextForm(content, input));
    return {bytes.begin(), bytes.end()};
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::optional<Direction> direction;
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage << "\n\n" << Help;
            return Success;
        } else if (argument == "--to-binary") {
            direction = Direction::ToBinary;
        } else if (argument == "--to-text") {
            direction = Direction::ToText;
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return UsageFailure("unknown option '" + std::string(argument) + "'");
        } else {
            arguments.Files.emplace_back(argument);
            continue;
        }
        if (arguments.ChosenDirection && arguments.ChosenDirection != direction)
            return UsageFailure("--to-binary and --to-text exclude each other");
        arguments.ChosenDirection = direction;
    }
    if (arguments.Files.size() != 2) return UsageFailure("expected INPUT and OUTPUT");
    const std::string& input = arguments.Files[0];
    const std::string& output = arguments.Files[1];
    try {
        const std::string content = formconv::ReadWholeFile(input);
        formconv::ReplaceIfChanged(output, Convert(input, content, arguments.ChosenDirection));
        return Success;
    } catch (const vcl::Exception& error) {
        std::cerr << error.Message() << '\n';
    } catch (const formconv::FileError& error) {
        std::cerr << error.what() << '\n';
    }
    return ConversionFailed;
}
