/*
 * Turns formview's argument list into an Arguments value, a request for help, or a usage problem
 * with its message. ParseArguments walks the list once, separating files from options and taking
 * each option's value either after '=' or from the next argument. It then checks the options'
 * combinations against each other. Dimension and ParseSize validate picture sizes.
 */
#include "arguments.h"

#include <charconv>

#include "vcl/qt_viewer.h"

namespace formview {

namespace {

std::optional<int> Dimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must consume the whole text, so "12px" and " 12" fail; the value must lie from 1
    // to LargestPicture. Example: "800" gives 800, "0" gives nullopt.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > vcl::LargestPicture)
        return std::nullopt;
    return value;
}

std::optional<Size> ParseSize(std::string_view text) {
    // Splits at the first 'x' of either case: "640x480" gives 640 by 480, while "640x" fails
    // because the empty height is no number.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = Dimension(text.substr(0, x));
    const std::optional<int> height = Dimension(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

}  // namespace

std::variant<Arguments, HelpWanted, UsageProblem> ParseArguments(const std::vector<std::string_view>& arguments) {
    Arguments parsed;
    std::vector<std::string> files;
    bool options_end = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // "--option VALUE" or "--option=VALUE".
        const auto value = [&](std::string_view option) -> std::optional<std::string_view> {
            if (argument.size() > option.size() && argument.starts_with(option) && argument[option.size()] == '=')
                return argument.substr(option.size() + 1);
            // The separate form consumes the next argument by advancing i, so the loop skips it;
            // at the end of the list there is no value.
            if (argument == option && i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        // The option must stand bare or be followed by '=', so "--png-dir" is never taken for
        // "--png" with a value.
        const auto is = [&](std::string_view option) {
            return argument == option || (argument.starts_with(option) && argument.size() > option.size() &&
                                          argument[option.size()] == '=');
        };
        // After "--", a lone "-" (standard input) and anything not starting with '-' are files.
        if (options_end || argument == "-" || !argument.starts_with('-')) {
            files.emplace_back(argument);
        } else if (argument == "--") {
            options_end = true;
        } else if (argument == "--help" || argument == "-h") {
            return HelpWanted{};
        } else if (argument == "--report") {
            parsed.Report = true;
        } else if (argument == "--diff") {
            parsed.Diff = true;
        } else if (is("--encoding")) {
            const auto name = value("--encoding");
            if (!name || name->empty()) return UsageProblem{"--encoding needs a NAME"};
            parsed.Encoding = std::string(*name);
        } else if (is("--png")) {
            const auto out = value("--png");
            if (!out || out->empty()) return UsageProblem{"--png needs an OUT file"};
            parsed.Png = std::string(*out);
        } else if (is("--thumbnail")) {
            const auto size = value("--thumbnail");
            // A missing value leaves Thumbnail empty, which reports the same range message as a
            // bad one.
            parsed.Thumbnail = size ? Dimension(*size) : std::nullopt;
            if (!parsed.Thumbnail)
                return UsageProblem{"--thumbnail wants a SIZE from 1 to " + std::to_string(vcl::LargestPicture)};
        } else if (is("--png-dir")) {
            const auto dir = value("--png-dir");
            if (!dir || dir->empty()) return UsageProblem{"--png-dir needs a DIR"};
            parsed.PngDir = std::string(*dir);
        } else if (is("--size")) {
            const auto size = value("--size");
            if (!size) return UsageProblem{"--size needs WxH"};
            parsed.RenderSize = ParseSize(*size);
            if (!parsed.RenderSize)
                return UsageProblem{"--size wants WxH, each from 1 to " + std::to_string(vcl::LargestPicture) +
                                    ", not '" + std::string(*size) + "'"};
        } else {
            return UsageProblem{"unknown option '" + std::string(argument) + "'"};
        }
    }
    // The combination checks run after every argument is read, so the order of options does not
    // matter.
    if (parsed.Diff && files.size() != 2) return UsageProblem{"--diff expects OLD and NEW"};
    if (parsed.Diff && parsed.RenderSize) return UsageProblem{"--size is not for --diff"};
    if (parsed.PngDir && (parsed.Png || parsed.Diff || parsed.Report))
        return UsageProblem{"--png-dir takes neither --png, --diff nor --report"};
    if (parsed.Thumbnail && (!parsed.Png || parsed.Diff || parsed.RenderSize))
        return UsageProblem{"--thumbnail is for --png, without --size or --diff"};
    if (files.empty()) return UsageProblem{"expected a FILE"};
    if (parsed.RenderSize && !parsed.Png && !parsed.PngDir) return UsageProblem{"--size is for --png"};
    // The first file is FILE, or OLD with --diff; the rest become Ancestors, which hold NEW with
    // --diff and further files to render with --png-dir.
    parsed.File = files.front();
    parsed.Ancestors.assign(files.begin() + 1, files.end());
    return parsed;
}

}  // namespace formview
