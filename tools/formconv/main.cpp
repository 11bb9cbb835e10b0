// formconv [--to-binary | --to-text] [--encoding NAME] INPUT OUTPUT
// formconv --check [--root CLASS=BASE]... FILE...   (form_check.h)
// Converts a form description between its text form and the binary stream. The direction
// follows from INPUT unless given: a file that starts with the stream's signature becomes text.
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form_check.h"
#include "form_files.h"
#include "text_decoding.h"
#include "vcl/code_page.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace {

enum class Direction { ToBinary, ToText };

enum ExitStatus { Success = 0, ConversionFailed = 1, UsageError = 2 };

constexpr std::string_view Usage = "usage: formconv [--to-binary | --to-text] [--encoding NAME] INPUT OUTPUT";

constexpr std::string_view Help =
    "Converts a form description between its text form and its binary stream.\n"
    "Without an option the direction follows from INPUT: a binary stream (starting with\n"
    "\"TPF0\") becomes text, anything else is read as text and becomes binary.\n"
    "A text INPUT is UTF-8 (with or without a byte order mark) unless --encoding names its\n"
    "code page as iconv names it (cp1251, cp1252, latin1, ...; `iconv -l` lists them). For a\n"
    "binary INPUT, --encoding is the code page of its 8-bit strings (Latin-1 without it).\n"
    "\"-\" as INPUT reads standard input, as OUTPUT writes standard output (text only, when\n"
    "standard output is a terminal).\n"
    "OUTPUT is left untouched when it already holds the result, and is never changed\n"
    "when the conversion fails. Exit status: 0 done, 1 conversion failed, 2 usage error.\n";

struct Arguments {
    std::optional<Direction> ChosenDirection;
    std::optional<std::string> Encoding;
    std::vector<std::string> Files;
};

int UsageFailure(std::string_view problem) {
    std::cerr << "formconv: " << problem << '\n' << Usage << '\n';
    return UsageError;
}

Direction DirectionOf(std::string_view content, std::optional<Direction> chosen) {
    return chosen.value_or(content.starts_with("TPF0") ? Direction::ToText : Direction::ToBinary);
}

// Converts without building the tree in between, and writes OUTPUT.
void Convert(const std::string& input, std::string_view content, Direction direction, vcl::TCodePage* code_page,
             const std::string& output) {
    if (direction == Direction::ToText) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                                  content.size());
        std::string text;
        try {
            text = vcl::ConvertBinaryToText(bytes, input, code_page);
        } catch (const vcl::EReadError&) {
            throw;  // names the input already
        } catch (const vcl::EFilerError& error) {
            throw vcl::EFilerError(input + ": " + error.Message());
        }
        formconv::ReplaceIfChanged(output, text);
        return;
    }
    std::string decoded;
    const std::string_view text = formconv::DecodeTextInput(content, code_page, input, decoded);
    const std::vector<std::uint8_t> bytes = vcl::ConvertTextToBinary(text, input);
    formconv::ReplaceIfChanged(output, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--check")
        return formconv::RunCheck(std::vector<std::string_view>(argv + 2, argv + argc), std::cout, std::cerr);
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::optional<Direction> direction;
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage << '\n' << formconv::CheckUsage << "\n\n" << Help << '\n' << formconv::CheckHelp;
            return Success;
        } else if (argument == "--to-binary") {
            direction = Direction::ToBinary;
        } else if (argument == "--to-text") {
            direction = Direction::ToText;
        } else if (argument == "--encoding" || argument.starts_with("--encoding=")) {
            if (argument == "--encoding" && i + 1 == argc) return UsageFailure("--encoding needs a NAME");
            const std::string_view name = argument == "--encoding" ? std::string_view(argv[++i]) : argument.substr(11);
            if (name.empty()) return UsageFailure("--encoding needs a NAME");
            arguments.Encoding = name;
            continue;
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
    std::unique_ptr<vcl::TCodePage> code_page;
    try {
        if (arguments.Encoding) code_page = std::make_unique<vcl::TCodePage>(*arguments.Encoding);
    } catch (const vcl::EEncodingError& error) {
        return UsageFailure(error.Message());
    }
    try {
        const formconv::InputFile file(input);
        const std::string_view content = file.Bytes();
        const Direction direction = DirectionOf(content, arguments.ChosenDirection);
        if (direction == Direction::ToBinary && formconv::IsStandardStream(output) &&
            formconv::StandardOutputIsTerminal())
            return UsageFailure("will not write a binary stream to a terminal; redirect standard output or name an OUTPUT file");
        Convert(formconv::DisplayName(input), content, direction, code_page.get(), output);
        return Success;
    } catch (const vcl::Exception& error) {
        std::cerr << error.Message() << '\n';
    } catch (const formconv::FileError& error) {
        std::cerr << error.what() << '\n';
    }
    return ConversionFailed;
}
