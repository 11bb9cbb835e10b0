// formconv [--to-binary [--resource] | --to-text] [--encoding NAME] INPUT [OUTPUT]
// formconv --check [--root CLASS=BASE]... FILE...   (form_check.h)
// Converts a form description between its text form and the binary stream, bare or in the
// resource entry that the designer saves (resource_entry.h). The direction follows from INPUT
// unless given: a binary form, either way, becomes text.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form_check.h"
#include "form_files.h"
#include "many_files.h"
#include "form_stream_events.h"
#include "resource_entry.h"
#include "text_decoding.h"
#include "vcl/code_page.h"
#include "vcl/exception.h"
#include "vcl/form_stream.h"

namespace {

// ToText for binary input, ToBinary for text input, unless an option chooses.
enum class Direction { ToBinary, ToText };

// Values that main returns, as the help text lists them.
enum ExitStatus { Success = 0, ConversionFailed = 1, UsageError = 2 };

constexpr std::string_view Usage =
    "usage: formconv [--to-binary [--resource] | --to-text] [--encoding NAME] INPUT [OUTPUT]\n"
    "       formconv [--to-binary [--resource] | --to-text] [--encoding NAME] --output-dir DIR FILE...";

constexpr std::string_view Help =
    "Converts a form description between its text form and its binary stream.\n"
    "Without an option the direction follows from INPUT: a binary form becomes text, anything\n"
    "else is read as text and becomes binary. A binary form is either the bare stream, which\n"
    "starts with \"TPF0\", or the resource entry that holds it as the designer saves a form to\n"
    "disk (it starts with the byte FF: the type RCDATA, the name, memory flags, the stream's\n"
    "size, then the stream); formconv reads both.\n"
    "Binary OUTPUT is the bare stream, which the program's build puts into its resource table.\n"
    "With --resource it is the resource entry instead, named after the root object's class in\n"
    "upper case, with the memory flags 30 10, as the designer saves it.\n"
    "Strings beyond ASCII are stored as UTF-8 where that is shorter than UTF-16, else as\n"
    "UTF-16, the choice the designer makes; a Null value (the tag 00) is Null in the text.\n"
    "A text INPUT is UTF-8 (with or without a byte order mark) unless --encoding names its\n"
    "code page as iconv names it (cp1251, cp1252, latin1, ...; `iconv -l` lists them). For a\n"
    "binary INPUT, --encoding is the code page of its 8-bit strings (Latin-1 without it).\n"
    "\"-\" as INPUT reads standard input, as OUTPUT writes standard output (text only, when\n"
    "standard output is a terminal); without OUTPUT, the result goes to standard output, as a\n"
    "textconv driver of git needs (formconv --to-text FILE).\n"
    "With --output-dir, each FILE is converted (the direction following from each, unless given)\n"
    "into DIR under its own name; a FILE that fails does not stop the others, and the exit status\n"
    "is then 1. Two FILEs of one name, or a FILE in DIR itself, are refused, never written over.\n"
    "A terminal shows the run's progress.\n"
    "OUTPUT is left untouched when it already holds the result, and is never changed\n"
    "when the conversion fails. Exit status: 0 done, 1 conversion failed, 2 usage error.\n";

enum class BinaryOutput { Stream, ResourceEntry };

// Without OutputDir, Files holds INPUT and then OUTPUT ("-" added when OUTPUT is not given); with
// it, every FILE to convert.
struct Arguments {
    std::optional<Direction> ChosenDirection;
    BinaryOutput Binary = BinaryOutput::Stream;
    std::optional<std::string> Encoding;
    std::vector<std::string> Files;
    std::optional<std::string> OutputDir;  // every one of Files converted into it
};

// Inside ConvertMany standard error is redirected, so this message is held back with the file's
// others.
int UsageFailure(std::string_view problem) {
    std::cerr << "formconv: " << problem << '\n' << Usage << '\n';
    return UsageError;
}

// With no option, a binary form becomes text and anything else is taken as text to become binary.
Direction DirectionOf(std::string_view content, std::optional<Direction> chosen) {
    return chosen.value_or(form_input::IsBinaryForm(content) ? Direction::ToText : Direction::ToBinary);
}

// Passes the parser's events on to the writer, checking on the way that the root's class can
// name a resource entry, before anything is written.
class ResourceNameCheck final : public vcl::detail::FormObjectSink {
public:
    ResourceNameCheck(vcl::detail::FormObjectSink& writer, std::string_view file) : writer_(writer), file_(file) {}

    // The first object begun is the root, the only one whose class is checked and kept.
    void BeginObject(const vcl::FormObject& header) override {
        if (root_class_.empty()) {
            // Raising before the writer sees the root means no stream is produced for a class that
            // cannot name the entry.
            if (!form_input::CanNameResourceEntry(header.ClassName))
                throw vcl::EParserError(vcl::Format(
                    "%s:%d:%d: the resource entry is named after the root object's class, and '%s' is not ASCII",
                    {file_, std::to_string(header.SourcePosition), std::to_string(header.SourceColumn),
                     header.ClassName}));
            root_class_ = header.ClassName;
        }
        writer_.BeginObject(header);
    }
    void Property(const vcl::FormProperty& property) override { writer_.Property(property); }
    void EndObject() override { writer_.EndObject(); }

    const std::string& RootClass() const noexcept { return root_class_; }

private:
    vcl::detail::FormObjectSink& writer_;
    std::string_view file_;
    std::string root_class_;
};

std::vector<std::uint8_t> ToResourceEntry(std::string_view text, const std::string& input) {
    std::string root_class;
    std::vector<std::uint8_t> stream = vcl::detail::WriteBinaryForm(
        [&](vcl::detail::FormObjectSink& writer) {
            ResourceNameCheck check(writer, input);
            vcl::detail::ParseTextForm(text, input, check);
            // The name is copied out because the check lives only inside the callback.
            root_class = check.RootClass();
        },
        text.size() + 64);
    // The resource entry stores the stream's size in 32 bits, so a larger stream cannot be
    // described.
    if (stream.size() > UINT32_MAX)
        throw vcl::EFilerError(input + ": the stream is too large for a resource entry's 32-bit size");
    return form_input::ResourceEntry(root_class, std::move(stream));
}

// Converts without building the tree in between, and writes OUTPUT.
void Convert(const std::string& input, std::string_view content, Direction direction, BinaryOutput binary,
             vcl::TCodePage* code_page, const std::string& output) {
    if (direction == Direction::ToText) {
        std::string text;
        try {
            const form_input::BinaryFormFile file(content, input);
            text = vcl::ConvertBinaryToText(file.Bytes(), input, code_page, file.Place());
            // Checked after the conversion and before the write, so trailing bytes leave OUTPUT as
            // it was.
            file.CheckNothingFollows();
        } catch (const vcl::EReadError&) {
            throw;  // names the input already
        } catch (const vcl::EFilerError& error) {
            throw vcl::EFilerError(input + ": " + error.Message());
        }
        form_input::ReplaceIfChanged(output, text);
        return;
    }
    // Declared here so that it outlives `text`, which may view it.
    std::string decoded;
    // The same code page serves binary input above, as the code page of its 8-bit strings.
    const std::string_view text = form_input::DecodeTextInput(content, code_page, input, decoded);
    const std::vector<std::uint8_t> bytes =
        binary == BinaryOutput::ResourceEntry ? ToResourceEntry(text, input) : vcl::ConvertTextToBinary(text, input);
    form_input::ReplaceIfChanged(output, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// One INPUT to OUTPUT; says what went wrong, and returns the exit status.
int ConvertFile(const Arguments& arguments, const std::string& input, const std::string& output,
                vcl::TCodePage* code_page) {
    try {
        const form_input::InputFile file(input);
        const std::string_view content = file.Bytes();
        const Direction direction = DirectionOf(content, arguments.ChosenDirection);
        // The direction inferred from INPUT can still meet --resource, which main could check only
        // for an explicit --to-text.
        if (direction == Direction::ToText && arguments.Binary == BinaryOutput::ResourceEntry)
            return UsageFailure("--resource is for binary OUTPUT, and INPUT is binary: it becomes text");
        // Only binary output is refused on a terminal; text may go there.
        if (direction == Direction::ToBinary && form_input::IsStandardStream(output) &&
            form_input::StandardOutputIsTerminal())
            return UsageFailure("will not write a binary stream to a terminal; redirect standard output or name an OUTPUT file");
        // Messages name standard input by its display name and not by "-".
        Convert(form_input::DisplayName(input), content, direction, arguments.Binary, code_page, output);
        return Success;
    } catch (const vcl::Exception& error) {
        std::cerr << error.Message() << '\n';
    } catch (const form_input::FileError& error) {
        std::cerr << "formconv: " << error.what() << '\n';
    }
    // Reached only after one of the two handlers above printed its message.
    return ConversionFailed;
}

// Every FILE to the folder, under its own name; a file that fails does not stop the others.
int ConvertMany(const Arguments& arguments, vcl::TCodePage* code_page) {
    // The error_code overload reports a missing path as false instead of throwing, so it becomes a
    // usage message.
    std::error_code error;
    if (!std::filesystem::is_directory(*arguments.OutputDir, error))
        return UsageFailure("--output-dir wants a folder, and '" + *arguments.OutputDir + "' is none");
    form_input::OutputFolder folder(*arguments.OutputDir, {});
    form_input::Progress progress(std::cerr, arguments.Files.size());
    int status = Success;
    for (const std::string& input : arguments.Files) {
        progress.Starting(input);
        std::string problem;
        // No output path when the folder refuses the FILE, such as a second FILE of one name or a
        // FILE in the folder itself.
        const std::optional<std::string> output = folder.OutputFor(input, problem);
        if (!output) {
            progress.Clear();
            std::cerr << "formconv: " << input << ": " << problem << '\n';
            status = ConversionFailed;
            continue;
        }
        // Messages go out between two lines of progress, never into one.
        std::ostringstream messages;
        // Standard error goes into a buffer while the file converts and is put back afterwards, so
        // the progress line can be cleared before the messages are shown.
        std::streambuf* const err = std::cerr.rdbuf(messages.rdbuf());
        const int converted = ConvertFile(arguments, input, *output, code_page);
        std::cerr.rdbuf(err);
        if (!messages.str().empty()) {
            progress.Clear();
            std::cerr << messages.str();
        }
        // Any failure, even a usage failure of one file, makes the run's status 1.
        if (converted != Success) status = ConversionFailed;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // --check counts only as the first argument; anywhere else it is an unknown option.
    if (argc > 1 && std::string_view(argv[1]) == "--check")
        return formconv::RunCheck(std::vector<std::string_view>(argv + 2, argv + argc), std::cout, std::cerr);
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Set only by --to-binary and --to-text; every other branch continues or returns, so the
        // code after the chain sees only those two options.
        std::optional<Direction> direction;
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage << '\n' << formconv::CheckUsage << "\n\n" << Help << '\n' << formconv::CheckHelp;
            return Success;
        } else if (argument == "--to-binary") {
            direction = Direction::ToBinary;
        } else if (argument == "--to-text") {
            direction = Direction::ToText;
        } else if (argument == "--resource") {
            arguments.Binary = BinaryOutput::ResourceEntry;
            continue;
        } else if (argument == "--encoding" || argument.starts_with("--encoding=")) {
            // Checked before argv[++i] so that a trailing --encoding reads nothing past the
            // arguments.
            if (argument == "--encoding" && i + 1 == argc) return UsageFailure("--encoding needs a NAME");
            // 11 is the length of "--encoding=", so "--encoding=cp1252" gives "cp1252".
            const std::string_view name = argument == "--encoding" ? std::string_view(argv[++i]) : argument.substr(11);
            if (name.empty()) return UsageFailure("--encoding needs a NAME");
            arguments.Encoding = name;
            continue;
        } else if (argument == "--output-dir" || argument.starts_with("--output-dir=")) {
            if (argument == "--output-dir" && i + 1 == argc) return UsageFailure("--output-dir needs a DIR");
            // 13 is the length of "--output-dir=".
            const std::string_view dir = argument == "--output-dir" ? std::string_view(argv[++i]) : argument.substr(13);
            if (dir.empty()) return UsageFailure("--output-dir needs a DIR");
            arguments.OutputDir = dir;
            continue;
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return UsageFailure("unknown option '" + std::string(argument) + "'");
        } else {
            arguments.Files.emplace_back(argument);
            continue;
        }
        // Giving one direction twice is accepted; only two different directions are refused.
        if (arguments.ChosenDirection && arguments.ChosenDirection != direction)
            return UsageFailure("--to-binary and --to-text exclude each other");
        arguments.ChosenDirection = direction;
    }
    if (arguments.OutputDir && arguments.Files.empty()) return UsageFailure("--output-dir expects FILE...");
    if (!arguments.OutputDir && (arguments.Files.empty() || arguments.Files.size() > 2))
        return UsageFailure("expected INPUT [OUTPUT]");
    // OUTPUT defaults to standard output, as a textconv driver calls it with one file.
    if (!arguments.OutputDir && arguments.Files.size() == 1) arguments.Files.emplace_back(form_input::StandardStreamName);
    // Only an explicit --to-text can be refused here; an inferred ToText is checked per file in
    // ConvertFile.
    if (arguments.ChosenDirection == Direction::ToText && arguments.Binary == BinaryOutput::ResourceEntry)
        return UsageFailure("--resource is for binary OUTPUT, not --to-text");
    std::unique_ptr<vcl::TCodePage> code_page;
    try {
        // A code page name that cannot be used raises EEncodingError, reported as a usage error
        // before any file is read.
        if (arguments.Encoding) code_page = std::make_unique<vcl::TCodePage>(*arguments.Encoding);
    } catch (const vcl::EEncodingError& error) {
        return UsageFailure(error.Message());
    }
    if (arguments.OutputDir) return ConvertMany(arguments, code_page.get());
    // Files holds exactly INPUT and OUTPUT here, after the checks and the default above.
    return ConvertFile(arguments, arguments.Files[0], arguments.Files[1], code_page.get());
}
