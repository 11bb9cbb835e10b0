// The reading is the layer's lenient one, into a plain form or frame that stands in for the
// stored root class.
#include "view.h"


#include "vcl/lenient_reading.h"

namespace formview {

namespace {

// The layer's lenient reading: unknown classes stand in, bound-less ones are left out.
std::vector<ViewNote> ReadLayers(vcl::TComponent& root, const DescriptionChain& chain) {
    std::vector<vcl::TDescriptionLayer> layers;
    for (const DescriptionFile& layer : chain.Layers)
        layers.push_back({&layer.Description.Tree, layer.Description.Kind, layer.File});
    return vcl::ReadLeniently(root, layers);
}

}  // namespace

RootKind KindOfRoot(const DescriptionChain& chain) {
    bool form_sizes = false;
    for (const DescriptionFile& layer : chain.Layers) {
        const vcl::FormObject& root = layer.Description.Tree;
        if (vcl::Stores(root, "TabOrder")) return RootKind::Frame;
        // A data module stores its Width and Height as a frame does, and what only a form and
        // a data module have (their creation events and order): shown as a form of that size.
        form_sizes = form_sizes || vcl::Stores(root, "ClientWidth") || vcl::Stores(root, "ClientHeight") ||
                     vcl::Stores(root, "PixelsPerInch") || vcl::Stores(root, "OldCreateOrder") ||
                     vcl::Stores(root, "OnCreate") || vcl::Stores(root, "OnDestroy");
    }
    return form_sizes ? RootKind::Form : RootKind::Frame;
}

View MakeView(const DescriptionChain& chain) {
    View view{std::make_unique<vcl::TForm>(nullptr, 0), {}};
    if (KindOfRoot(chain) == RootKind::Form) {
        view.Notes = ReadLayers(*view.Form, chain);
        return view;
    }
    // Owned by the form, so it goes with it; placed at the form's origin, which is its size.
    auto* frame = new vcl::TFrame(view.Form.get());
    view.Notes = ReadLayers(*frame, chain);
    view.Form->SetCaption(frame->Name());
    view.Form->SetClientWidth(frame->Width());
    view.Form->SetClientHeight(frame->Height());
    frame->SetBounds(0, 0, frame->Width(), frame->Height());
    frame->SetParent(view.Form.get());
    return view;
}

}  // namespace formview
