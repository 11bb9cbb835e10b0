// What a windowed control tells the thing that displays it. The model decides; a peer only
// mirrors. Peers are made on demand by the factory that the display binding installs; without
// one (in tests of the model) no control ever has a peer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vcl/icon.h"
#include "vcl/scoped_hook.h"

namespace vcl {

class TFont;
class TGraphicControl;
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
    // The standard windowed controls; classes drawn alike share a kind.
    Edit,         // TCustomEdit: TEdit, TMaskEdit, TLabeledEdit, TButtonedEdit, TDBEdit
    SpinEdit,     // TSpinEdit
    CheckBox,     // TCheckBox, TDBCheckBox
    RadioButton,  // TRadioButton
    ComboBox,     // TCustomComboBox: TComboBox, TColorBox, TDBComboBox, TDBLookupComboBox
    ListBox,      // TCustomListBox: TListBox, TCheckListBox
    GroupBox,     // TGroupBox
    RadioGroup,   // TRadioGroup
    StaticText,   // TStaticText
    Splitter,     // TSplitter
    ScrollBar,    // TScrollBar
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
    Hint,         // the tooltip, or whether it shows
    Cursor,
    Items,        // a list the control shows: a page control's tabs, a status bar's panels
    Value,        // a position or a range: a progress bar's, a track bar's
    Icon,         // a form's icon
};

class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void Changed(TPeerChange change) = 0;
    // What the user sees and edits: a memo's text as its editor holds it.
    virtual std::string Text() const { return {}; }
    // A graphic control inside changed, came or is going: the peer paints it afresh, and
    // forgets it when it goes.
    virtual void GraphicChanged(const TGraphicControl&) {}
    virtual void GraphicRemoved(const TGraphicControl&) {}
};

// The size of a text as the display writes it.
struct TTextExtent {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TTextExtent&, const TTextExtent&) = default;
};

// How a text is measured: on one line, or broken into lines no wider than a width.
struct TTextMeasure {
    bool WordWrap = false;
    int WrapWidth = 0;
    // '&' marks the next character as an accelerator and "&&" writes one '&'.
    bool AcceleratorChars = true;
};

class TPeerFactory {
public:
    // A peer for `control`, which is of the class that `kind` stands for.
    virtual std::unique_ptr<TControlPeer> CreatePeer(TWinControl& control, TControlKind kind) = 0;
    // What a control that sizes itself to its text (a label's AutoSize) measures it with;
    // nothing where no display is bound.
    virtual std::optional<TTextExtent> MeasureText(const TFont&, std::string_view, TTextMeasure) const {
        return std::nullopt;
    }
    // The pixels of a picture file (BMP, PNG, JPEG, GIF), from the display's image readers;
    // nothing when it does not decode.
    virtual bool DecodesImages() const { return false; }
    virtual std::optional<TIconImage> DecodeImage(std::string_view) const { return std::nullopt; }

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
