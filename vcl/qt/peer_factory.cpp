/*
 * Maps a control's kind to the function that builds its Qt peer, after checking in debug builds
 * that the control really is the class that kind names. CreatePeer is the PeerFactory override the
 * model calls; each Create*Peer it reaches is declared in peers.h and defined next to its peer
 * class. The cast helper As is the only piece the cases share.
 */
#include <cassert>

#include "peers.h"
#include "vcl/button.h"
#include "vcl/comctrls.h"
#include "vcl/dbgrids.h"
#include "vcl/grids.h"
#include "vcl/form.h"
#include "vcl/memo.h"
#include "vcl/panel.h"
#include "vcl/stand_in.h"
#include "vcl/spin_edit.h"
#include "vcl/stdctrls.h"
#include "vcl/extctrls.h"

namespace vcl::qt {

namespace {

// Downcasts a control to the class its kind names. Release builds keep only the static_cast, so
// there the kind passed to CreatePeer alone decides the type the peer sees.
template <typename Control>
Control& As(TWinControl& control) {
    // The dynamic_cast needs TWinControl to be polymorphic, and the check only exists while NDEBUG
    // is unset.
    assert(dynamic_cast<Control*>(&control) && "a control asked for the peer of another kind");
    return static_cast<Control&>(control);
}

}  // namespace

// The kind, not the control's dynamic type, chooses the peer. Each enumerator has its own case, so
// every listed kind returns from inside the switch.
std::unique_ptr<TControlPeer> PeerFactory::CreatePeer(TWinControl& control, TControlKind kind) {
    // No default: a kind without a peer is a compiler warning here.
    switch (kind) {
    case TControlKind::Form: return CreateFormPeer(As<TCustomForm>(control));
    case TControlKind::Panel: return CreatePanelPeer(As<TPanel>(control));
    case TControlKind::Button: return CreateButtonPeer(As<TButton>(control));
    case TControlKind::Memo: return CreateMemoPeer(As<TMemo>(control));
    case TControlKind::Scrolling: return CreateScrollingPeer(As<TScrollingWinControl>(control));
    case TControlKind::StandIn: return CreateStandInPeer(As<TStandIn>(control));
    // No cast here: the container peer takes any TWinControl, which is also why it serves as the
    // fallback below.
    case TControlKind::Container: return CreateContainerPeer(control);
    case TControlKind::Edit: return CreateEditPeer(As<TCustomEdit>(control));
    case TControlKind::SpinEdit: return CreateSpinEditPeer(As<TSpinEdit>(control));
    case TControlKind::CheckBox: return CreateCheckBoxPeer(As<TCustomCheckBox>(control));
    case TControlKind::RadioButton: return CreateRadioButtonPeer(As<TRadioButton>(control));
    case TControlKind::ComboBox: return CreateComboBoxPeer(As<TCustomComboBox>(control));
    case TControlKind::ListBox: return CreateListBoxPeer(As<TCustomListBox>(control));
    case TControlKind::GroupBox: return CreateGroupBoxPeer(As<TCustomGroupBox>(control));
    case TControlKind::RadioGroup: return CreateRadioGroupPeer(As<TRadioGroup>(control));
    case TControlKind::StaticText: return CreateStaticTextPeer(As<TStaticText>(control));
    case TControlKind::Splitter: return CreateSplitterPeer(As<TSplitter>(control));
    case TControlKind::ScrollBar: return CreateScrollBarPeer(As<TScrollBar>(control));
    case TControlKind::PageControl: return CreatePageControlPeer(As<TPageControl>(control));
    case TControlKind::StatusBar: return CreateStatusBarPeer(As<TStatusBar>(control));
    case TControlKind::ProgressBar: return CreateProgressBarPeer(As<TProgressBar>(control));
    case TControlKind::TrackBar: return CreateTrackBarPeer(As<TTrackBar>(control));
    case TControlKind::ToolButton: return CreateToolButtonPeer(As<TToolButton>(control));
    case TControlKind::UpDown: return CreateUpDownPeer(As<TUpDown>(control));
    case TControlKind::DateTimePicker: return CreateDateTimePickerPeer(As<TDateTimePicker>(control));
    case TControlKind::ItemView: return CreateItemViewPeer(As<TCustomItemView>(control));
    case TControlKind::Grid: return CreateGridPeer(As<TCustomGrid>(control));
    case TControlKind::DBNavigator: return CreateDBNavigatorPeer(As<TDBNavigator>(control));
    }
    // Reached only when `kind` holds a value outside the enumerators, for example one converted
    // from a stored integer. Release builds then get a plain container peer instead of falling off
    // the end with no return value.
    assert(false && "a control kind out of range");
    return CreateContainerPeer(control);
}

}  // namespace vcl::qt
