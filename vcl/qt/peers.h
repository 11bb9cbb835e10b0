// The peers of each kind of control, and the factory the model asks for them.
#pragma once

#include "widget_peer.h"

namespace vcl {
// Forward declarations suffice because every function below takes its control by reference. Each
// peer's .cpp includes the full control header it needs.
class TCustomForm;
class TPanel;
class TButton;
class TMemo;
class TScrollingWinControl;
class TStandIn;
class TCustomEdit;
class TSpinEdit;
class TCustomCheckBox;
class TRadioButton;
class TCustomComboBox;
class TCustomListBox;
class TCustomGroupBox;
class TRadioGroup;
class TStaticText;
class TSplitter;
class TScrollBar;
class TPageControl;
class TStatusBar;
class TProgressBar;
class TTrackBar;
class TToolButton;
class TUpDown;
class TDateTimePicker;
class TCustomItemView;
class TCustomGrid;
class TDBNavigator;
}  // namespace vcl

namespace vcl::qt {

// A peer made and brought in line with its control.
template <typename Peer, typename Control>
std::unique_ptr<TControlPeer> MakePeer(Control& control) {
    // The peer gets the control by reference and keeps it, so the control must outlive the peer.
    auto peer = std::make_unique<Peer>(control);
    // Initialize runs only once construction has finished. Any virtual call it makes therefore
    // reaches Peer's overrides, which a call made from the constructor would not.
    peer->Initialize();
    // Converts implicitly from unique_ptr<Peer> to unique_ptr<TControlPeer>, handing ownership to
    // the caller.
    return peer;
}

// The peer of each kind of control, defined next to its peer class.
std::unique_ptr<TControlPeer> CreateFormPeer(TCustomForm& form);
std::unique_ptr<TControlPeer> CreatePanelPeer(TPanel& panel);
std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& button);
std::unique_ptr<TControlPeer> CreateMemoPeer(TMemo& memo);
std::unique_ptr<TControlPeer> CreateScrollingPeer(TScrollingWinControl& control);
std::unique_ptr<TControlPeer> CreateStandInPeer(TStandIn& stand_in);
// Takes the plain TWinControl, unlike its neighbours, so CreatePeer can also use it for a kind out
// of range.
std::unique_ptr<TControlPeer> CreateContainerPeer(TWinControl& control);
std::unique_ptr<TControlPeer> CreateEditPeer(TCustomEdit& edit);
std::unique_ptr<TControlPeer> CreateSpinEditPeer(TSpinEdit& spin);
std::unique_ptr<TControlPeer> CreateCheckBoxPeer(TCustomCheckBox& check);
std::unique_ptr<TControlPeer> CreateRadioButtonPeer(TRadioButton& radio);
std::unique_ptr<TControlPeer> CreateComboBoxPeer(TCustomComboBox& combo);
std::unique_ptr<TControlPeer> CreateListBoxPeer(TCustomListBox& list);
std::unique_ptr<TControlPeer> CreateGroupBoxPeer(TCustomGroupBox& group);
std::unique_ptr<TControlPeer> CreateRadioGroupPeer(TRadioGroup& group);
std::unique_ptr<TControlPeer> CreateStaticTextPeer(TStaticText& text);
std::unique_ptr<TControlPeer> CreateSplitterPeer(TSplitter& splitter);
std::unique_ptr<TControlPeer> CreateScrollBarPeer(TScrollBar& bar);
std::unique_ptr<TControlPeer> CreatePageControlPeer(TPageControl& control);
std::unique_ptr<TControlPeer> CreateStatusBarPeer(TStatusBar& bar);
std::unique_ptr<TControlPeer> CreateProgressBarPeer(TProgressBar& bar);
std::unique_ptr<TControlPeer> CreateTrackBarPeer(TTrackBar& bar);
std::unique_ptr<TControlPeer> CreateToolButtonPeer(TToolButton& button);
std::unique_ptr<TControlPeer> CreateUpDownPeer(TUpDown& control);
std::unique_ptr<TControlPeer> CreateDateTimePickerPeer(TDateTimePicker& picker);
std::unique_ptr<TControlPeer> CreateItemViewPeer(TCustomItemView& view);
std::unique_ptr<TControlPeer> CreateGridPeer(TCustomGrid& grid);
std::unique_ptr<TControlPeer> CreateDBNavigatorPeer(TDBNavigator& navigator);

// The platform's factory: QtPlatform holds one by value and hands it out through Peers().
class PeerFactory final : public TPeerFactory {
public:
    // Picks the Create*Peer above by `kind`; the control must be of the class that kind names.
    std::unique_ptr<TControlPeer> CreatePeer(TWinControl& control, TControlKind kind) override;
    std::optional<TTextExtent> MeasureText(const TFont& font, std::string_view text, TTextMeasure measure) const override;
    // Always true here, saying that DecodeImage below is offered by this platform.
    bool DecodesImages() const override { return true; }
    std::optional<TIconImage> DecodeImage(std::string_view file) const override;
};

}  // namespace vcl::qt
