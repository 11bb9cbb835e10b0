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
    : platform_(platform), application_(application), input_(std::move(input)), installed_hooks_(this) {
    Show(std::move(first));
}

LiveView::~LiveView() = default;

void LiveView::Show(DescriptionChain chain) {
    View next = MakeView(chain);
    next.Form->SetCaption(next.Form->Caption() + MissingAncestorNote(chain));
    if (view_.Form) next.Form->SetBounds(view_.Form->Left(), view_.Form->Top(), next.Form->Width(), next.Form->Height());
    next.Form->Show();
    // The old window goes once the new one is there, so the desktop never shows neither.
    view_ = std::move(next);
    Watch(chain);
}

void LiveView::Watch(const DescriptionChain& chain) {
    // The caller may be one of watches_ (a reload): those go at the next reload, from another one.
    replaced_watches_ = std::move(watches_);
    watches_.clear();
    for (const DescriptionFile& layer : chain.Layers)
        if (!form_input::IsStandardStream(layer.File))
            watches_.push_back(std::make_unique<vcl::TFileWatch>(layer.File, [this] { Reload(); }));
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
