// formview [--encoding NAME] [--png OUT [--size WxH]] [--report] FILE [ANCESTOR...]
// Shows a form description through the layer and its display binding (arguments.h says how),
// renders it to a PNG file without a display, or reports what the layer could not take.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "arguments.h"
#include "description_layers.h"
#include "diff_view.h"
#include "png_dir.h"
#include "thumbnail.h"
#include "form_files.h"
#include "live_view.h"
#include "output_file.h"
#include "report.h"
#include "text_coverage.h"
#include "vcl/application.h"
#include "vcl/exception.h"
#include "vcl/qt_platform.h"
#include "vcl/qt_viewer.h"
#include "view.h"

namespace {

enum ExitStatus { Success = 0, Failed = 1, UsageError = 2 };

int UsageFailure(std::string_view problem) {
    std::cerr << "formview: " << problem << '\n' << formview::Usage << '\n';
    return UsageError;
}

// Renders the view at its client size, or at `size` through the alignment a resize runs.
int RenderPng(const formview::View& view, const formview::Arguments& arguments) {
    vcl::TForm& form = *view.Form;
    if (arguments.RenderSize) {
        form.SetClientWidth(arguments.RenderSize->Width);
        form.SetClientHeight(arguments.RenderSize->Height);
    }
    if (form.ClientWidth() > vcl::LargestPicture || form.ClientHeight() > vcl::LargestPicture)
        std::cerr << "formview: " << *arguments.Png << ": the form's " << form.ClientWidth() << "x"
                  << form.ClientHeight() << " is cut to at most " << vcl::LargestPicture << " each way\n";
    form.Show();
    form_input::ReplaceIfChanged(*arguments.Png, vcl::RenderToPng(form));
    return Success;
}

int Run(const formview::Arguments& arguments, const char* program_path) {
    std::unique_ptr<vcl::TCodePage> code_page;
    try {
        if (arguments.Encoding) code_page = std::make_unique<vcl::TCodePage>(*arguments.Encoding);
    } catch (const vcl::EEncodingError& error) {
        return UsageFailure(error.Message());
    }
    if (arguments.PngDir) return formview::RenderMany(arguments, code_page.get(), program_path);
    if (arguments.Diff)
        return formview::RunDiff({arguments.File, arguments.Ancestors.front(), code_page.get(), arguments.Report,
                                  arguments.Png},
                                 program_path);
    std::optional<formview::DescriptionChain> chain;
    try {
        chain = formview::LoadChain(arguments.File, arguments.Ancestors, code_page.get());
    } catch (const vcl::Exception& error) {
        std::cerr << error.Message() << '\n';
        return Failed;
    } catch (const form_input::FileError& error) {
        std::cerr << "formview: " << error.what() << '\n';
        return Failed;
    }
    for (const formview::DescriptionFile& layer : chain->Layers)
        if (!layer.GuessedEncoding.empty())
            std::cerr << "formview: " << layer.File << " is not UTF-8; read as " << layer.GuessedEncoding
                      << " (--encoding names another)\n";
    if (!chain->MissingAncestor.empty() && (arguments.Report || arguments.Png))
        std::cerr << "formview: " << chain->Layers.back().File << ": " << chain->MissingAncestor
                  << "; shown alone\n";
    // A report alone needs no display: the model reads without one, and only text beyond ASCII
    // needs the fonts, which the binding asks without a display too.
    if (arguments.Report && !arguments.Png) {
        formview::PrintAncestors(*chain, std::cout);
        formview::View view = formview::MakeView(*chain);
        if (formview::ShowsTextBeyondAscii(*chain)) {
            vcl::UseOffscreenDisplay();
            const std::unique_ptr<vcl::TPlatform> fonts = vcl::CreatePlatform(program_path);
            formview::NoteTextWithoutGlyphs(*chain, view);
        }
        formview::PrintReport(view.Notes, std::cout);
        return Success;
    }
    if (arguments.Png && form_input::IsStandardStream(*arguments.Png) && form_input::StandardOutputIsTerminal())
        return UsageFailure("will not write a PNG to a terminal; redirect standard output or name an OUT file");
    if (arguments.Png) vcl::UseOffscreenDisplay();
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform(program_path);
    vcl::PresentAsViewer();
    vcl::TApplication application(*platform, "formview");
    vcl::Application = &application;
    struct Uninstall {
        ~Uninstall() { vcl::Application = nullptr; }
    } uninstall;
    try {
        if (arguments.Png && arguments.Thumbnail) return formview::RenderThumbnail(*chain, arguments);
        if (arguments.Png) {
            formview::View view = formview::MakeView(*chain);
            if (arguments.Report) {
                formview::PrintAncestors(*chain, std::cout);
                formview::NoteTextWithoutGlyphs(*chain, view);
                formview::PrintReport(view.Notes, std::cout);
            }
            return RenderPng(view, arguments);
        }
        formview::LiveView window(*platform, application, {arguments.File, arguments.Ancestors, code_page.get()},
                                  std::move(*chain));
        window.Run();
        // The window is closed, and the user waits for nothing more: a large view's teardown
        // would keep the process (and its memory) for seconds, and a viewer has nothing to save.
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(Success);
    } catch (const tools::OutputFileError& error) {
        std::cerr << "formview: " << error.what() << '\n';
    } catch (const form_input::FileError& error) {
        std::cerr << "formview: " << error.what() << '\n';
    } catch (const vcl::Exception& error) {
        std::cerr << "formview: " << error.Message() << '\n';
    }
    return Failed;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = formview::ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    if (std::holds_alternative<formview::HelpWanted>(parsed)) {
        std::cout << formview::Usage << "\n\n" << formview::Help;
        return Success;
    }
    if (const auto* problem = std::get_if<formview::UsageProblem>(&parsed)) return UsageFailure(problem->Message);
    return Run(std::get<formview::Arguments>(parsed), argc > 0 ? argv[0] : "formview");
}
