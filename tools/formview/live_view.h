// The window: a view that follows its files on disk and closes the tool when the user closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/qt_viewer.h"
#include "view.h"

namespace formview {

struct ChainInput {
    std::string File;
    std::vector<std::string> Ancestors;
    vcl::TCodePage* CodePage = nullptr;
};

class LiveView final : public vcl::TApplicationHooks {
public:
    LiveView(vcl::TPlatform& platform, vcl::TApplication& application, ChainInput input, DescriptionChain first);
    ~LiveView();

    // Shows the window and runs until the user closes it.
    void Run();

    void HandleException(vcl::TObject* sender) override { application_.HandleException(sender); }
    void FormClosed(vcl::TCustomForm& form) override;

private:
    void Show(DescriptionChain chain);
    void Reload();

    vcl::TPlatform& platform_;
    vcl::TApplication& application_;
    ChainInput input_;
    View view_;
    // One for the view's whole life, told the files of each chain that reads.
    vcl::TFileWatch watch_;
    // Over the application's own: closing the view is the tool's end, whatever form it is.
    vcl::TScopedApplicationHooks installed_hooks_;
};

// The window title's note on the ancestors: the files applied, or why one was not; "" for a
// root that is not inherited.
std::string MissingAncestorNote(const DescriptionChain& chain);

}  // namespace formview
