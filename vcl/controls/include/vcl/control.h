// TControl: a visual element with bounds, a parent it is displayed in, and the properties
// that descriptions store for every control.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vcl/component.h"
#include "vcl/control_events.h"
#include "vcl/control_peer.h"
#include "vcl/control_properties.h"
#include "vcl/graphics.h"
#include "vcl/saturate.h"

namespace vcl {

class TWinControl;
class TPopupMenu;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const noexcept { return SaturatingSub(Right, Left); }
    int Height() const noexcept { return SaturatingSub(Bottom, Top); }
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

inline constexpr TIdentEntry AlignIdents[] = {
    {"alNone", static_cast<int>(TAlign::alNone)},     {"alTop", static_cast<int>(TAlign::alTop)},
    {"alBottom", static_cast<int>(TAlign::alBottom)}, {"alLeft", static_cast<int>(TAlign::alLeft)},
    {"alRight", static_cast<int>(TAlign::alRight)},   {"alClient", static_cast<int>(TAlign::alClient)},
    {"alCustom", static_cast<int>(TAlign::alCustom)},
};

// How a text lies across its control: a label's caption, a check box's, an edit's text.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

inline constexpr TIdentEntry AlignmentIdents[] = {
    {"taLeftJustify", static_cast<int>(TAlignment::taLeftJustify)},
    {"taRightJustify", static_cast<int>(TAlignment::taRightJustify)},
    {"taCenter", static_cast<int>(TAlignment::taCenter)},
};

// The name the platform gives the same alignment where text is aligned in a cell or a field.
using TTextAlignment = TAlignment;
inline constexpr const auto& TextAlignmentIdents = AlignmentIdents;

// Where a button's glyph lies against its caption (a speed button's, a bitmap button's).
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

inline constexpr TIdentEntry ButtonLayoutIdents[] = {
    {"blGlyphLeft", static_cast<int>(TButtonLayout::blGlyphLeft)},
    {"blGlyphRight", static_cast<int>(TButtonLayout::blGlyphRight)},
    {"blGlyphTop", static_cast<int>(TButtonLayout::blGlyphTop)},
    {"blGlyphBottom", static_cast<int>(TButtonLayout::blGlyphBottom)},
};

class TControl : public TComponent {
    VCL_CLASS(TControl)
    using TLinkNotified = TControl;  // its Notification looks after its links only

public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    TRect BoundsRect() const noexcept {
        return {left_, top_, SaturatingAdd(left_, width_), SaturatingAdd(top_, height_)};
    }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    virtual void SetBounds(int left, int top, int width, int height);

    TWinControl* Parent() const noexcept { return parent_; }
    // Joins the new parent's controls (at the top of its z-order, last in its Tab order) and
    // leaves the old parent's.
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);
    // Asks the parent chain to show this control, then sets Visible. The chain never makes a
    // form visible by itself: nothing appears before the application shows its main form.
    void Show();
    void Hide() { SetVisible(false); }
    // Visible, and so is every control that contains it, up to a window: a control without a
    // parent that is no window (a frame not placed yet) never shows.
    bool Showing() const noexcept;
    // A window of its own on the desktop: forms.
    virtual bool IsWindow() const noexcept { return false; }

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled);

    TAlign Align() const noexcept { return align_; }
    void SetAlign(TAlign align);

    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string_view caption);

    TFont* Font() const noexcept { return font_.get(); }
    bool ParentFont() const noexcept { return parent_font_; }
    void SetParentFont(bool parent_font);
    TColor Color() const noexcept { return color_; }
    // clDefault stands for the class's own colour (a memo's clWindow); clNone paints nothing.
    void SetColor(TColor color);
    bool ParentColor() const noexcept { return parent_color_; }
    void SetParentColor(bool parent_color);

    // The tooltip: the part of Hint before any '|' (the rest is the platform's long hint, for
    // a status line). It shows where ShowHint holds, which follows the parent's while
    // ParentShowHint does.
    const std::string& Hint() const noexcept { return hint_; }
    void SetHint(std::string_view hint);
    bool ShowHint() const noexcept;
    void SetShowHint(bool show_hint);
    bool ParentShowHint() const noexcept { return parent_show_hint_; }
    void SetParentShowHint(bool parent_show_hint);
    // The tooltip shown now: "" when none.
    std::string ShownHint() const;

    // The edges whose distance the control keeps as its parent is resized: both of a side and
    // it stretches, neither and its centre keeps its place in proportion.
    TAnchors Anchors() const noexcept { return anchors_; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints* Constraints() const noexcept { return constraints_.get(); }
    TCursor Cursor() const noexcept { return cursor_; }
    void SetCursor(TCursor cursor);
    const TKeptControlValues& Kept() const noexcept { return kept_; }
    void SetHelpContext(int value) { kept_.HelpContext = value; }
    void SetHelpKeyword(std::string_view value) { kept_.HelpKeyword = value; }
    void SetHelpType(THelpType value) { kept_.HelpType = value; }
    void SetDragMode(TDragMode value) { kept_.DragMode = value; }
    void SetDragKind(TDragKind value) { kept_.DragKind = value; }
    void SetDragCursor(TCursor value) { kept_.DragCursor = value; }
    void SetBiDiMode(TBiDiMode value) { kept_.BiDiMode = value; }
    void SetParentBiDiMode(bool value) { kept_.ParentBiDiMode = value; }
    void SetExplicitLeft(int value) { kept_.ExplicitLeft = value; }
    void SetExplicitTop(int value) { kept_.ExplicitTop = value; }
    void SetExplicitWidth(int value) { kept_.ExplicitWidth = value; }
    void SetExplicitHeight(int value) { kept_.ExplicitHeight = value; }

    TNotifyEvent OnClick() const noexcept { return on_click_; }
    void SetOnClick(TNotifyEvent event) { on_click_ = event; }
    // Runs OnClick.
    virtual void Click();

    // The handler of one of the standard events; empty when none is set.
    TNotifyEvent Event(TControlEvent event) const noexcept;
    void SetEvent(TControlEvent event, TNotifyEvent handler);
    template <TControlEvent Which>
    void SetStoredEvent(TNotifyEvent handler) {
        SetEvent(Which, handler);
    }
    // Runs OnDblClick (a double click on the control).
    void DblClick();
    // Runs OnResize: the control's size changed on screen.
    void Resize();

    // Where AlignWithMargins holds, an aligned control keeps its Margins free around it.
    TMargins* Margins() const;
    bool AlignWithMargins() const noexcept { return align_with_margins_; }
    void SetAlignWithMargins(bool value);
    // Kept as stored (docs/properties.md); made on the first use.
    TTouchManager* Touch() const;
    const TKeptStyleValues& KeptStyle() const;
    void SetCustomHintName(std::string name) { KeptStyleValues().CustomHint = std::move(name); }
    void SetParentCustomHint(bool value) { KeptStyleValues().ParentCustomHint = value; }
    void SetStyleElements(TStyleElements value) { KeptStyleValues().StyleElements = value; }
    void SetStyleName(std::string_view value) { KeptStyleValues().StyleName = value; }
    void SetActionName(std::string name) { KeptStyleValues().Action = std::move(name); }

    void BringToFront();
    void SendToBack();

    // The menu a right click or the Menu key opens on the control; nullptr for none.
    TPopupMenu* PopupMenu() const noexcept { return popup_menu_; }
    void SetPopupMenu(TPopupMenu* menu);
    // As stored: the menu is found by name once the description is read.
    void SetPopupMenuName(std::string name) { popup_menu_name_ = std::move(name); }

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Tells the display of this control (if it has one) what changed.
    virtual void PeerChanged(TPeerChange change);
    // The parent's font or colour changed; a control that follows it copies it.
    void ParentFontChanged();
    void ParentColorChanged();
    // The control's own font or colour changed; containers pass it on to their children.
    virtual void FontChanged();
    virtual void ColorChanged();
    // Called after the bounds changed; windowed controls realign their children.
    virtual void BoundsChanged();
    // Called after Visible changed; windowed controls create their peers when they show.
    virtual void VisibleChanged();
    // Called last when Visible changed, once the display shows it: a form runs OnShow or OnHide.
    virtual void VisibleChangeDone() {}
    // The class's own colour, which clDefault stands for, and whether it follows the parent's.
    void SetColorDefault(TColor color, bool parent_color) noexcept;
    // The parent's ShowHint changed, or the control came into a parent: a control that follows
    // it shows its tooltip or not.
    virtual void ShowHintChanged();
    // Runs the handler of `event`, if one is set.
    void FireEvent(TControlEvent event);
    TKeptStyleValues& KeptStyleValues();

private:
    friend class TWinControl;
    void RequestAlign();
    // Where the anchors measure from: the bounds and the parent's client size as they were
    // last set other than by the anchors.
    void UpdateAnchorOrigin();
    // The bounds the anchors give in a parent whose client area is `width` x `height`.
    TRect AnchoredBounds(int width, int height) const;
    struct TAnchorOrigin {
        TRect Bounds;
        int ParentWidth = 0;
        int ParentHeight = 0;
    };

    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool parent_font_ = true;
    bool parent_color_ = false;
    bool copying_parent_font_ = false;
    TAlign align_ = TAlign::alNone;
    TColor color_ = clBtnFace;
    TColor default_color_ = clBtnFace;
    std::string caption_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TSizeConstraints> constraints_;
    TNotifyEvent on_click_;
    std::string hint_;
    bool show_hint_ = false;
    bool parent_show_hint_ = true;
    bool anchoring_ = false;
    TAnchors anchors_ = DefaultAnchors;
    TAnchorOrigin anchor_origin_;
    TCursor cursor_ = crDefault;
    TKeptControlValues kept_;
    TPopupMenu* popup_menu_ = nullptr;
    std::string popup_menu_name_;
    bool align_with_margins_ = false;
    // Made on first use, so that a control that stores none of them costs nothing.
    std::unique_ptr<TControlEventHandlers> events_;
    mutable std::unique_ptr<TMargins> margins_;
    mutable std::unique_ptr<TTouchManager> touch_;
    mutable std::unique_ptr<TKeptStyleValues> kept_style_;
};

}  // namespace vcl
