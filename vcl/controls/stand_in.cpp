#include "vcl/stand_in.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TPropertyInfo StandInProperties[] = {
    IntegerProperty<&TControl::SetLeft>("Left"),
    IntegerProperty<&TControl::SetTop>("Top"),
    IntegerProperty<&TControl::SetWidth>("Width"),
    IntegerProperty<&TControl::SetHeight>("Height"),
    EnumProperty<&TControl::SetAlign>("Align", AlignIdents),
    BooleanProperty<&TControl::SetVisible>("Visible"),
    StringProperty<&TControl::SetCaption>("Caption"),
    StringProperty<&TStandIn::SetText>("Text"),
    // The platform's Tab order type, as TWinControl's.
    IntegerProperty<&TWinControl::SetTabOrder>("TabOrder", {}, {-1, 32767}),
    BooleanProperty<&TWinControl::SetTabStop>("TabStop"),
};

}  // namespace

// Its property lookup does not go on to its ancestors': a stored Color, Font or event is the
// unknown class's, and a reader notes it as a property the stand-in does not have.
constinit const TClassInfo TStandIn::ClassInfo{.Name = "TStandIn",
                                               .Parent = &TWinControl::ClassInfo,
                                               .Properties = StandInProperties,
                                               .PropertyLookup = TPropertyLookup::OwnOnly};

TStandIn::TStandIn(TComponent* owner, std::string_view stored_class_name)
    : TWinControl(owner), stored_class_name_(stored_class_name) {}

void TStandIn::SetText(std::string_view text) {
    text_ = text;
    PeerChanged(TPeerChange::Text);
}

std::unique_ptr<TControlPeer> TStandIn::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::StandIn);
}

}  // namespace vcl
