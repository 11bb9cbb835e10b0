#include "png_dir.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "description_layers.h"
#include "form_files.h"
#include "many_files.h"
#include "output_file.h"
#include "vcl/application.h"
#include "vcl/exception.h"
#include "vcl/qt_platform.h"
#include "vcl/qt_viewer.h"
#include "view.h"
#include "viewer_application.h"

namespace formview {

namespace {

enum Status { AllRendered = 0, SomeFailed = 1, UsageError = 2 };

// One file's picture; what went wrong goes to `messages`. Each view is gone before the next
// is read, so a run of many files holds one form at a time.
bool RenderOne(const std::string& file, const std::string& output, const Arguments& arguments,
               vcl::TCodePage* code_page, std::ostream& messages) {
    try {
        const DescriptionChain chain = LoadChain(file, {}, code_page);
        for (const DescriptionFile& layer : chain.Layers)
            if (!layer.GuessedEncoding.empty())
                messages << "formview: " << layer.File << " is not UTF-8; read as " << layer.GuessedEncoding
                         << " (--encoding names another)\n";
        if (!chain.MissingAncestor.empty())
            messages << "formview: " << chain.Layers.back().File << ": " << chain.MissingAncestor << "; shown alone\n";
        const View view = MakeView(chain);
        vcl::TForm& form = *view.Form;
        if (arguments.RenderSize) {
            form.SetClientWidth(arguments.RenderSize->Width);
            form.SetClientHeight(arguments.RenderSize->Height);
        }
        if (form.ClientWidth() > vcl::LargestPicture || form.ClientHeight() > vcl::LargestPicture)
            messages << "formview: " << output << ": the form's " << form.ClientWidth() << "x" << form.ClientHeight()
                     << " is cut to at most " << vcl::LargestPicture << " each way\n";
        form.Show();
        tools::ReplaceIfChanged(output, vcl::RenderToPng(form));
        return true;
    } catch (const vcl::Exception& error) {
        messages << error.Message() << '\n';
    } catch (const form_input::FileError& error) {
        messages << "formview: " << error.what() << '\n';
    } catch (const tools::OutputFileError& error) {
        messages << "formview: " << error.what() << '\n';
    }
    return false;
}

}  // namespace

int RenderMany(const Arguments& arguments, vcl::TCodePage* code_page, const char* program_path) {
    std::error_code error;
    if (!std::filesystem::is_directory(*arguments.PngDir, error)) {
        std::cerr << "formview: --png-dir wants a folder, and '" << *arguments.PngDir << "' is none\n"
                  << Usage << '\n';
        return UsageError;
    }
    std::vector<std::string> files{arguments.File};
    files.insert(files.end(), arguments.Ancestors.begin(), arguments.Ancestors.end());

    vcl::UseOffscreenDisplay();
    const ViewerApplication viewer(program_path);

    form_input::OutputFolder folder(*arguments.PngDir, ".png");
    form_input::Progress progress(std::cerr, files.size());
    int status = AllRendered;
    for (const std::string& file : files) {
        progress.Starting(file);
        std::ostringstream messages;
        std::string problem;
        const std::optional<std::string> output = folder.OutputFor(file, problem);
        const bool rendered = output && RenderOne(file, *output, arguments, code_page, messages);
        if (!output) messages << "formview: " << file << ": " << problem << '\n';
        if (!rendered) status = SomeFailed;
        if (!messages.str().empty()) {
            progress.Clear();
            std::cerr << messages.str();
        }
    }
    return status;
}

}  // namespace formview
