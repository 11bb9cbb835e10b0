#include "vcl/lenient_reading.h"

#include <algorithm>

#include "vcl/exception.h"
#include "vcl/name_rules.h"
#include "vcl/stand_in.h"
#include "vcl/standard_classes.h"

namespace vcl {

namespace {

constexpr std::size_t NotStored = static_cast<std::size_t>(-1);

std::size_t StoredAt(const FormObject& object, std::string_view name) {
    for (std::size_t index = 0; index < object.Properties.size(); ++index)
        if (SameText(object.Properties[index].Name, name)) return index;
    return NotStored;
}

// Only windowed controls have a Tab order, and only controls an Align.
bool StoresControlOnly(const FormObject& object) { return Stores(object, "TabOrder") || Stores(object, "Align"); }

// Whether it holds a control: a child that stores its place, or what only a control stores.
bool HoldsAPlacedControl(const FormObject& object) {
    return std::any_of(object.Children.begin(), object.Children.end(), [](const FormObject& child) {
        return Stores(child, "Left") || Stores(child, "Top") || StoresControlOnly(child);
    });
}

// Whether an object of a class the layer does not have is a control, from what it stores and
// where. What a control of the layer holds in a description is a control. Elsewhere (at the
// top level of a root or frame, or inside a stand-in, which may hold a third-party control's
// own items, columns, levels, series or views) a control stores its bounds, Left and Top
// first, or is a page: no bounds, its parent sizes it, and it holds controls. What is no
// control stores no bounds, or, at the top level, its designer's position: Left and Top,
// written after every published property, so after a Width or Height of its own (an image
// list's).
bool IsControl(const FormObject& object, const TComponent& owner, const TComponent& parent) {
    const bool nested_in_control = &parent != &owner;
    if (StoresControlOnly(object) || (nested_in_control && !dynamic_cast<const TStandIn*>(&parent))) return true;
    const std::size_t place = std::min(StoredAt(object, "Left"), StoredAt(object, "Top"));
    const std::size_t size = std::min(StoredAt(object, "Width"), StoredAt(object, "Height"));
    const bool page = nested_in_control && HoldsAPlacedControl(object);
    // An inherited object stores only what differs from its ancestor's.
    if (object.Flags & ffInherited) return size != NotStored || page;
    if (size != NotStored) return place == NotStored || place < size;
    if (place != NotStored) return nested_in_control;
    return page;
}

class TViewerLeniency final : public TReadLeniency {
public:
    TViewerLeniency(std::vector<TLenientNote>& notes, const TDescriptionLayer& layer) : notes_(notes), layer_(layer) {}

    TComponent* CreateStandIn(const FormObject& object, TComponent& owner, TComponent& parent) override {
        if (!IsControl(object, owner, parent)) return nullptr;
        auto* stand_in = new TStandIn(&owner, object.ClassName);
        if (!Stores(object, "Width") && !Stores(object, "Height")) stand_in->SetAlign(TAlign::alClient);
        return stand_in;
    }

    void Note(const TReadNote& note) override {
        TLenientNote& entry = notes_.emplace_back();
        entry.Kind = note.Kind;
        if (note.Object) entry.ClassName = note.Object->ClassName;
        entry.Path = note.Path;
        if (note.Property) {
            entry.Property = note.Property->Name;
            entry.Value = note.Property->Value;
        }
        entry.Source = layer_.Source;
        entry.SourceKind = layer_.Kind;
        entry.Position = note.Position;
        entry.Column = layer_.Kind == TFormSource::Text ? note.Column : 0;
        entry.Message = note.Message;
    }

private:
    std::vector<TLenientNote>& notes_;
    const TDescriptionLayer& layer_;
};

}  // namespace

std::vector<TLenientNote> ReadLeniently(TComponent& root, std::span<const TDescriptionLayer> layers) {
    std::vector<TLenientNote> notes;
    for (const TDescriptionLayer& layer : layers) {
        if (!layer.Tree) continue;
        TViewerLeniency leniency(notes, layer);
        try {
            TFormReader(*layer.Tree, layer.Kind, layer.Source, StandardClasses(),
                        {.RootStandsIn = true, .Leniency = &leniency})
                .ReadRoot(root);
        } catch (const Exception& error) {
            // What a class's own completion of loading raised: the layer was undone as a whole.
            leniency.Note({TReadNoteKind::Problem, layer.Tree, nullptr, layer.Tree->Name, layer.Tree->SourcePosition,
                           layer.Tree->SourceColumn, error.Message()});
        }
    }
    return notes;
}

}  // namespace vcl
