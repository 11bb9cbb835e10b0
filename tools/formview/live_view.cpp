#include "live_view.h"

#include <memory>
#include <utility>

#include "form_files.h"
#include "vcl/exception.h"

namespace formview {

std::string MissingAncestorNote(const DescriptionChain& chain) {
    if (!chain.MissingAncestor.empty()) return " (" + chain.MissingAncestor + ")";
    const std::string ancestors = AppliedAncestors(chain);
    return ancestors.empty() ? std::string() : " (over " + ancestors + ")";
}

DescriptionChain ReadChain(const ChainInput& input) { return LoadChain(input.File, input.Ancestors, input.CodePage); }

LiveView::LiveView(vcl::TPlatform& platform, vcl::TApplication& application, ChainInput input,
                   DescriptionChain first, ChainReader read)
    : platform_(platform), application_(application), input_(std::move(input)), read_(std::move(read)),
      watch_([this] { Reload(); }), installed_hooks_(this) {
    Show(std::move(first));
}

LiveView::~LiveView() = default;

void LiveView::Show(DescriptionChain chain) {
    View next = MakeView(chain);
    next.Form->SetCaption(next.Form->Caption() + MissingAncestorNote(chain));
    if (view_.Form) next.Form->SetBounds(view_.Form->Left(), view_.Form->Top(), next.Form->Width(), next.Form->Height());
    next.Form->Show();
    vcl::CloseOnViewerKeys(*next.Form);
    // The old window goes once the new one is there, so the desktop never shows neither.
    view_ = std::move(next);
    // A reload may have found other ancestors than the last view had. Standard input is read
    // once: there is nothing to read it again from.
    std::vector<std::string> files;
    if (!form_input::IsStandardStream(input_.File))
        for (const DescriptionFile& layer : chain.Layers) files.push_back(layer.File);
    watch_.Watch(files);
}

void LiveView::Reload() {
    // What this change wrote may have come after the reading under way took its bytes.
    if (reading_.Busy()) {
        read_again_ = true;
        return;
    }
    read_again_ = false;
    // The reading has its own copy of the input; the code page is the reading's alone, as the
    // ancestor search's caches are: one reading at a time.
    reading_.Start([this, read = read_, input = input_]() -> vcl::TBackgroundWork::TFinish {
        try {
            auto chain = std::make_shared<DescriptionChain>(read(input));
            return [this, chain] { Read(std::move(*chain)); };
        } catch (const vcl::Exception& error) {
            return [this, message = error.Message()] { ReadFailed(message); };
        } catch (const form_input::FileError& error) {
            return [this, message = std::string(error.what())] { ReadFailed(message); };
        }
    });
}

void LiveView::Read(DescriptionChain chain) {
    // Closed while it read: the run is over, and no other view may show.
    if (application_.Terminated()) return;
    if (std::exchange(read_again_, false)) Reload();
    try {
        Show(std::move(chain));
    } catch (const vcl::Exception& error) {
        vcl::SetStatusLine(*view_.Form, error.Message());
    }
}

void LiveView::ReadFailed(const std::string& message) {
    if (application_.Terminated()) return;
    if (std::exchange(read_again_, false)) Reload();
    vcl::SetStatusLine(*view_.Form, message);
}

void LiveView::Run() {
    if (!application_.Terminated()) platform_.RunMessageLoop();
}

void LiveView::FormClosed(vcl::TCustomForm& form) {
    if (&form == view_.Form.get()) application_.Terminate();
}

}  // namespace formview
