#include "live_view.h"

#include "form_files.h"
#include "vcl/exception.h"

namespace formview {

std::string MissingAncestorNote(const DescriptionChain& chain) {
    if (!chain.MissingAncestor.empty()) return " (" + chain.MissingAncestor + ")";
    const std::string ancestors = AppliedAncestors(chain);
    return ancestors.empty() ? std::string() : " (over " + ancestors + ")";
}

LiveView::LiveView(vcl::TPlatform& platform, vcl::TApplication& application, ChainInput input,
                   DescriptionChain first)
    : platform_(platform), application_(application), input_(std::move(input)), watch_([this] { Reload(); }),
      installed_hooks_(this) {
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
    try {
        Show(LoadChain(input_.File, input_.Ancestors, input_.CodePage));
        return;
    } catch (const vcl::Exception& error) {
        vcl::SetStatusLine(*view_.Form, error.Message());
    } catch (const form_input::FileError& error) {
        vcl::SetStatusLine(*view_.Form, error.what());
    }
}

void LiveView::Run() {
    if (!application_.Terminated()) platform_.RunMessageLoop();
}

void LiveView::FormClosed(vcl::TCustomForm& form) {
    if (&form == view_.Form.get()) application_.Terminate();
}

}  // namespace formview
