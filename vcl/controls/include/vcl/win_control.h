// TWinControl: a control that contains others. It keeps its children in z-order, aligns
// them, keeps their Tab order, and owns the peer that displays it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vcl/control.h"

namespace vcl {

class TGraphicControl;

// The keys a window handles on behalf of its focused control, as a dialog does, unless the
// control uses them itself: the arrow keys move the focus among neighbours, and Enter (Return
// or keypad Enter) clicks a focused push button.
enum class TDialogKey { Left, Up, Right, Down, Enter };

// Whether a walk of the Tab order passes over controls that are no tab stops (the Tab key's
// walk) or not (the arrow keys').
enum class TTabStopTest { Checked, Ignored };

class TWinControl : public TControl {
    VCL_CLASS(TWinControl)

public:
    explicit TWinControl(TComponent* owner);
    // Destroys its child controls first (whoever owns them), then its peer.
    ~TWinControl() override;

    int ControlCount() const noexcept { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;  // z-order: 0 is the bottom

    // Where aligned children go, in the control's own coordinates.
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }

    // The place among the parent's windowed children in Tab order; kept dense.
    int TabOrder() const noexcept;
    void SetTabOrder(int tab_order);
    bool TabStop() const noexcept { return tab_stop_; }
    void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }
    const std::vector<TWinControl*>& TabList() const noexcept { return tab_list_; }
    // Every windowed control inside, depth first in Tab order, each container before its
    // children.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // Visible, enabled, and so is every control that contains it.
    bool CanFocus() const noexcept;
    // The next control of the Tab cycle after `current` (from the start when nullptr), passing
    // over what cannot take the focus or, when `test` is Checked, is not a tab stop; wraps
    // around. nullptr if none.
    TWinControl* FindNextControl(TWinControl* current, bool forward, TTabStopTest test = TTabStopTest::Checked) const;
    void SetFocus();
    bool Focused() const noexcept;
    // Run OnEnter and OnExit: the window's focus came to the control, or left it.
    void DoEnter() { FireEvent(TControlEvent::OnEnter); }
    void DoExit() { FireEvent(TControlEvent::OnExit); }

    // Aligns the children again (done by itself whenever something changes that needs it).
    void Realign();
    void DisableAlign() noexcept { ++align_disabled_; }
    void EnableAlign();

    // The control uses `key` itself (a memo its caret keys), so the window leaves it alone.
    virtual bool WantsKey(TDialogKey) const noexcept { return false; }
    // What the focused control does with a key the window offers it first; true if it used it.
    virtual bool HandleDialogKey(TDialogKey) { return false; }

    // Whether a description may nest controls in it (buttons and memos hold none).
    virtual bool AcceptsControls() const noexcept { return true; }

    // Asks the parent chain to show `control`; containers that show one child at a time override it.
    virtual void ShowControl(TControl* control);

    // The topmost graphic control inside that is shown and enabled at (x, y), in this control's
    // coordinates: the one a mouse press there goes to. nullptr if none.
    TGraphicControl* GraphicControlAt(int x, int y) const noexcept;
    // The lowest windowed child above `child` in z-order that has a peer: where the peer of
    // `child` is stacked, under it. nullptr when it goes on top.
    TWinControl* PeerAbove(const TControl& child) const noexcept;

    // The client size that children's anchors measure from: while this control is read, the
    // size the designer had (DesignSize) where one is stored, else the client area's.
    TTextExtent AnchorReferenceSize() const;
    void SetDesignSize(TTextExtent size);

    // Kept as stored: they change nothing here (docs/properties.md).
    void SetCtl3D(bool value) { ctl3d_ = value; }
    void SetParentCtl3D(bool value) { parent_ctl3d_ = value; }
    void SetDoubleBuffered(bool value) { double_buffered_ = value; }
    void SetParentDoubleBuffered(bool value) { parent_double_buffered_ = value; }
    void SetUseDockManager(bool value) { use_dock_manager_ = value; }
    void SetDockSite(bool value) { dock_site_ = value; }
    void SetImeName(std::string_view value) { ime_name_ = value; }
    void SetImeMode(int value) { ime_mode_ = value; }
    bool Ctl3D() const noexcept { return ctl3d_; }
    void SetBorderWidth(int value) { KeptStyleValues().BorderWidth = value; }
    void SetBevelEdges(TBevelEdges value) { KeptStyleValues().BevelEdges = value; }
    void SetBevelInner(TBevelCut value) { KeptStyleValues().BevelInner = value; }
    void SetBevelOuter(TBevelCut value) { KeptStyleValues().BevelOuter = value; }
    void SetBevelKind(TBevelKind value) { KeptStyleValues().BevelKind = value; }
    void SetBevelWidth(int value) { KeptStyleValues().BevelWidth = value; }
    void SetParentBackground(bool value) { KeptStyleValues().ParentBackground = value; }

    // The space inside the control that its aligned children keep off its edges.
    TPadding* Padding() const;

    // The peer exists once the control has had to be displayed; hiding never destroys it.
    bool HandleAllocated() const noexcept { return peer_ != nullptr; }
    TControlPeer* Peer() const noexcept { return peer_.get(); }
    void HandleNeeded();
    void DestroyHandle();

protected:
    void Loaded() override;
    void PeerChanged(TPeerChange change) override;
    void BoundsChanged() override;
    void VisibleChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void ShowHintChanged() override;
    // The client rectangle before scroll bars: the bounds, less any border of the control's own.
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void AlignControls(TRect rect);
    // A child's bounds, visibility or alignment changed, or a child came or went.
    virtual void ControlChanged(TControl* child);
    virtual std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory);
    // The peer is about to go: a control keeps what only its peer held (a memo's text).
    virtual void PeerDestroying() {}
    bool AlignDisabled() const noexcept;
    // The client area changed other than by the bounds (a scroll bar came or went).
    void ClientAreaChanged();
    // Holds alignment off for as long as it lives; the holder realigns when it is done.
    class TAlignDisabled {
    public:
        explicit TAlignDisabled(TWinControl& control) noexcept;
        ~TAlignDisabled();
        TAlignDisabled(const TAlignDisabled&) = delete;
        TAlignDisabled& operator=(const TAlignDisabled&) = delete;

    private:
        TWinControl& control_;
    };

private:
    friend class TControl;
    friend class TGraphicControl;  // leaves its parent while it is still one
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void UpdateTabOrder(int tab_order);
    void FixupTabList();
    // Creates the peers of every showing control inside that lacks one.
    void UpdateShowing();
    void MoveInZOrder(TControl* control, bool to_front);

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tab_list_;
    std::unique_ptr<TControlPeer> peer_;
    int align_disabled_ = 0;
    bool aligning_ = false;
    bool client_changed_while_aligning_ = false;
    bool tab_stop_ = false;
    int stored_tab_order_ = -1;  // as read, applied when loading completes
    std::optional<TTextExtent> design_size_;
    bool ctl3d_ = true;
    bool parent_ctl3d_ = true;
    bool double_buffered_ = false;
    bool parent_double_buffered_ = true;
    bool use_dock_manager_ = false;
    bool dock_site_ = false;
    int ime_mode_ = 0;
    std::string ime_name_;
    // The child whose peer is being made above every other child's peer.
    const TWinControl* stacking_on_top_ = nullptr;
    mutable std::unique_ptr<TPadding> padding_;  // made on first use
};

}  // namespace vcl
