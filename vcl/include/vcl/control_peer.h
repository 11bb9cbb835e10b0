// What a windowed control tells the thing that displays it. The model decides; a peer only
// mirrors. Peers are made on demand by the factory that the display binding installs; without
// one (in tests of the model) no control ever has a peer.
#pragma once

#include <memory>
#include <string>

namespace vcl {

class TWinControl;
class TCustomForm;
class TPanel;
class TButton;
class TMemo;
class TScrollingWinControl;

enum class TPeerChange {
    Bounds,      // Left, Top, Width, Height
    Visible,     // the control's own Visible flag
    Text,        // caption, or a memo's lines
    Font,
    Color,
    Enabled,
    ZOrder,      // the order of the control's children changed
    ScrollBars,  // which scroll bars show, their ranges and positions
    Focus,       // the model moved the focus to this control
};

class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void Changed(TPeerChange change) = 0;
    // What the user sees and edits: a memo's text as its editor holds it.
    virtual std::string Text() const { return {}; }
};

class TPeerFactory {
public:
    virtual std::unique_ptr<TControlPeer> CreateFormPeer(TCustomForm& form) = 0;
    virtual std::unique_ptr<TControlPeer> CreatePanelPeer(TPanel& panel) = 0;
    virtual std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& button) = 0;
    virtual std::unique_ptr<TControlPeer> CreateMemoPeer(TMemo& memo) = 0;
    virtual std::unique_ptr<TControlPeer> CreateScrollingPeer(TScrollingWinControl& control) = 0;
    virtual std::unique_ptr<TControlPeer> CreateContainerPeer(TWinControl& control) = 0;

protected:
    ~TPeerFactory() = default;
};

// The binding installs its factory before any form is shown; nullptr removes it.
void SetPeerFactory(TPeerFactory* factory) noexcept;
TPeerFactory* PeerFactory() noexcept;

// The extent of a scroll bar (the width of a vertical one), from the display's metrics.
int ScrollBarExtent() noexcept;
void SetScrollBarExtent(int pixels) noexcept;

}  // namespace vcl
