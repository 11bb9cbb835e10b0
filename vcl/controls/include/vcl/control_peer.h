// What a windowed control tells the thing that displays it. The model decides; a peer only
// mirrors. Peers are made on demand by the factory that the display binding installs; without
// one (in tests of the model) no control ever has a peer.
#pragma once

#include <memory>
#include <string>

#include "vcl/scoped_hook.h"

namespace vcl {

class TWinControl;

// The kinds of windowed control that a display binding draws, each with a peer of its own.
// A control class names its kind when it asks the factory for a peer.
enum class TControlKind {
    Form,       // TCustomForm: a window of its own
    Panel,      // TPanel
    Button,     // TButton
    Memo,       // TMemo
    Scrolling,  // TScrollingWinControl: frames
    StandIn,    // TStandIn: a control of a class the layer does not have
    Container,  // any other TWinControl
    PageControl,  // TPageControl
    StatusBar,    // TStatusBar
    ProgressBar,  // TProgressBar
    TrackBar,     // TTrackBar
    ToolButton,      // TToolButton
    UpDown,          // TUpDown
    DateTimePicker,  // TDateTimePicker
    ItemView,        // TListView, TTreeView
    Grid,            // TDrawGrid, TStringGrid, TDBGrid
    DBNavigator,     // TDBNavigator
};

// What changed in a control; each names one concern, which the peer mirrors on its own.
enum class TPeerChange {
    Bounds,       // Left, Top, Width, Height
    Visible,      // the control's own Visible flag
    Text,         // caption, or a memo's lines
    Font,
    Color,
    Enabled,
    ReadOnly,     // a memo's
    WordWrap,     // a memo's
    WantTabs,     // a memo's: whether Tab is typed or moves the focus on
    WantReturns,  // a memo's: whether Enter is typed or goes to the form
    ZOrder,       // the order of the control's children changed
    ScrollBars,   // which scroll bars show, their ranges and positions
    Focus,        // the model moved the focus to this control
    WindowState,  // a form was maximised, minimised or restored
    Items,        // a list the control shows: a page control's tabs, a status bar's panels
    Value,        // a position or a range: a progress bar's, a track bar's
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
    // A peer for `control`, which is of the class that `kind` stands for.
    virtual std::unique_ptr<TControlPeer> CreatePeer(TWinControl& control, TControlKind kind) = 0;

protected:
    ~TPeerFactory() = default;
};

template <>
TPeerFactory*& THookSlot<TPeerFactory*>::Installed() noexcept;
// The application object installs the binding's factory before any form is shown.
using TScopedPeerFactory = TScopedHook<TPeerFactory*>;
TPeerFactory* PeerFactory() noexcept;  // nullptr when none is installed

// The extent of a scroll bar (the width of a vertical one), from the display's metrics.
int ScrollBarExtent() noexcept;
void SetScrollBarExtent(int pixels) noexcept;

}  // namespace vcl
