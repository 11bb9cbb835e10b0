#include "vcl/lenient_reading.h"

#include "vcl/exception.h"
#include "vcl/name_rules.h"
#include "vcl/stand_in.h"
#include "vcl/standard_classes.h"

namespace vcl {

namespace {

class TViewerLeniency final : public TReadLeniency {
public:
    TViewerLeniency(std::vector<TLenientNote>& notes, const TDescriptionLayer& layer) : notes_(notes), layer_(layer) {}

    TComponent* CreateStandIn(const FormObject& object, TComponent& owner, TComponent& parent) override {
        // A control stores its size; a component that is none stores at most the place the
        // designer showed its icon at (Left and Top), and only at the top level of a root or a
        // frame. A control nested in another one whose size comes from its parent (a page of
        // a page control) stores none, and fills its parent.
        const bool sized = Stores(object, "Width") || Stores(object, "Height");
        const bool control_only = Stores(object, "TabOrder") || Stores(object, "Align");
        const bool nested_in_control = &parent != &owner;
        if (!sized && !control_only && !nested_in_control) return nullptr;
        auto* stand_in = new TStandIn(&owner, object.ClassName);
        if (!sized) stand_in->SetAlign(TAlign::alClient);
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
