// The window: a view that follows its files on disk and closes the tool when the user closes it.
// A reload reads off the message loop, so that a close while a large description reads ends
// the run at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/qt_background_work.h"
#include "vcl/qt_viewer.h"
#include "view.h"

namespace formview {

struct ChainInput {
    std::string File;
    std::vector<std::string> Ancestors;
    vcl::TCodePage* CodePage = nullptr;
};

// How a reload reads the chain, on a thread of its own (it touches no component): LoadChain.
using ChainReader = std::function<DescriptionChain(const ChainInput&)>;
DescriptionChain ReadChain(const ChainInput& input);

class LiveView final : public vcl::TApplicationHooks {
public:
    LiveView(vcl::TPlatform& platform, vcl::TApplication& application, ChainInput input, DescriptionChain first,
             ChainReader read = ReadChain);
    ~LiveView();

    // Shows the window and runs until the user closes it.
    void Run();
    // Whether a reload is reading, until what it read has shown (or been dropped).
    bool Reading() const noexcept { return reading_.Busy(); }
    // Whether a change came while a reload read, and waits for it to end.
    bool ChangeWaiting() const noexcept { return read_again_; }

    void HandleException(vcl::TObject* sender) override { application_.HandleException(sender); }
    void FormClosed(vcl::TCustomForm& form) override;

private:
    void Show(DescriptionChain chain);
    void Reload();
    // From the message loop, once a reload's reading is done.
    void Read(DescriptionChain chain);
    void ReadFailed(const std::string& message);

    vcl::TPlatform& platform_;
    vcl::TApplication& application_;
    ChainInput input_;
    ChainReader read_;
    View view_;
    // One for the view's whole life, told the files of each chain that reads.
    vcl::TFileWatch watch_;
    // Over the application's own: closing the view is the tool's end, whatever form it is.
    vcl::TScopedApplicationHooks installed_hooks_;
    // A change seen while a reading is under way: read again once it is done.
    bool read_again_ = false;
    // Last, so that it goes first: a reading under way ends before anything it may hand back to.
    vcl::TBackgroundWork reading_;
};

// The window title's note on the ancestors: the files applied, or why one was not; "" for a
// root that is not inherited.
std::string MissingAncestorNote(const DescriptionChain& chain);

}  // namespace formview
