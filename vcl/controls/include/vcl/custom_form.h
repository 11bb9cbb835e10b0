// TCustomForm and TForm: top-level windows built from their descriptions.
#pragma once

#include <memory>
#include <string>

#include "vcl/form_kept.h"
#include "vcl/form_styles.h"
#include "vcl/picture.h"
#include "vcl/scrolling_win_control.h"

namespace vcl {

class TMainMenu;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// How the focus came to the active control: directly (a click, the program) or by keyboard
// navigation along the Tab order, forward or backward. A window shows where the focus is
// once the keyboard has moved it.
enum class TFocusMove { Direct, Forward, Backward };

class TCustomForm : public TScrollingWinControl {
    VCL_CLASS(TCustomForm)
    using TLinkNotified = TCustomForm;  // its Notification looks after its links only

public:
    // The form of a designed class: its description is read by the class's loader.
    explicit TCustomForm(TComponent* owner);
    // A form with the defaults only, whatever its class: no description is read.
    TCustomForm(TComponent* owner, int dummy);
    ~TCustomForm() override;

    void SetClientWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    // The height below the menu bar, if the form has one.
    void SetClientHeight(int height);
    bool OldCreateOrder() const noexcept { return old_create_order_; }
    void SetOldCreateOrder(bool old_create_order) { old_create_order_ = old_create_order; }
    int PixelsPerInch() const noexcept { return pixels_per_inch_; }
    void SetPixelsPerInch(int pixels_per_inch);
    int TextHeight() const noexcept { return text_height_; }
    void SetTextHeight(int text_height) { text_height_ = text_height; }

    TNotifyEvent OnCreate() const noexcept { return on_create_; }
    void SetOnCreate(TNotifyEvent event) { on_create_ = event; }
    TNotifyEvent OnDestroy() const noexcept { return on_destroy_; }
    void SetOnDestroy(TNotifyEvent event) { on_destroy_ = event; }

    // The control that has the focus in this window, or nullptr.
    TWinControl* ActiveControl() const noexcept { return active_control_; }
    void SetActiveControl(TWinControl* control, TFocusMove move = TFocusMove::Direct);
    TFocusMove FocusMove() const noexcept { return focus_move_; }
    // Moves the focus along the Tab cycle (the Tab key).
    void SelectNext(bool forward);
    // A dialog key pressed on the active control: the control's own use first (a button
    // clicks on Enter), else the arrow keys move the focus to the previous or next control
    // that can take it inside the same parent, tab stop or not, wrapping there. False when
    // nothing used the key, so the control may.
    bool DialogKey(TDialogKey key);

    bool IsWindow() const noexcept override { return true; }

    // Set by the program, or by the window when the user or the window manager changed it.
    // While maximised, the bounds are the maximised window's.
    TWindowState WindowState() const noexcept { return window_state_; }
    void SetWindowState(TWindowState state);

    // Makes the window visible; the first time, the focus goes to the start of the Tab cycle.
    void Show();
    void Close();

    // OnCreate, unless OldCreateOrder (then the description reader raised it already).
    void AfterConstruction() override;
    // Hides the window and raises OnDestroy while every component is still alive.
    void BeforeDestruction() override;

    // The menu bar. The client area starts below it: a control at Top 0 sits just under it,
    // and ClientHeight does not count it.
    TMainMenu* Menu() const noexcept { return menu_; }
    void SetMenu(TMainMenu* menu);
    // As stored: the menu is found by name once the description is read.
    void SetMenuName(std::string name) { menu_name_ = std::move(name); }
    // How tall the menu bar is (0 without one): the display's, handed back once it has shown
    // it. The client area keeps its height; the window grows or shrinks by the difference.
    int MenuBarHeight() const noexcept;
    void SetMenuBarHeight(int height);
    // The menu's items changed: the menu bar shows them again.
    void MenuChanged();

protected:
    void Loaded() override;
    void VisibleChangeDone() override;
    void AdjustClientRect(TRect& rect) const override;
    void Notification(TComponent* component, TOperation operation) override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

public:
    const TFormWindowStyle& WindowStyle() const noexcept { return window_style_; }
    void SetBorderStyle(TFormBorderStyle value) { window_style_.BorderStyle = value; }
    void SetBorderIcons(TBorderIcons value) { window_style_.BorderIcons = value; }
    void SetPosition(TPosition value) { window_style_.Position = value; }
    void SetFormStyle(TFormStyle value) { window_style_.FormStyle = value; }
    void SetDefaultMonitor(TDefaultMonitor value) { window_style_.DefaultMonitor = value; }
    void SetKeyPreview(bool value) { window_style_.KeyPreview = value; }
    void SetScaled(bool value) { window_style_.Scaled = value; }
    // The window's own icon, as stored; the program's icon where it stores none.
    TIcon* Icon() const noexcept { return icon_.get(); }
    const TFormKeptValues& Kept() const noexcept { return kept_; }
    // The state the designer left the window in; the window opens as the desktop opens it.
    void SetStoredWindowState(TWindowState state) { kept_.WindowState = static_cast<int>(state); }
    void SetActiveControlName(std::string name) { kept_.ActiveControlName = std::move(name); }
    void SetAutoSize(bool value) { kept_.AutoSize = value; }
    void SetAlphaBlend(bool value) { kept_.AlphaBlend = value; }
    void SetAlphaBlendValue(int value) { kept_.AlphaBlendValue = value; }
    void SetTransparentColor(bool value) { kept_.TransparentColor = value; }
    void SetTransparentColorValue(TColor value) { kept_.TransparentColorValue = value; }
    void SetScreenSnap(bool value) { kept_.ScreenSnap = value; }
    void SetSnapBuffer(int value) { kept_.SnapBuffer = value; }
    void SetPopupMode(TPopupMode value) { kept_.PopupMode = value; }
    void SetPrintScale(TPrintScale value) { kept_.PrintScale = value; }
    TGlassFrame* GlassFrame() const;
    TTitleBar* CustomTitleBar() const;

private:
    friend class TDesignLoader;
    void DoCreate();
    void DoDestroy();
    // Neither the form nor the control is being read or destroyed: focus events may run.
    bool FiresFocusEvents(const TWinControl& control) const noexcept;

    TWinControl* active_control_ = nullptr;
    TFocusMove focus_move_ = TFocusMove::Direct;
    TNotifyEvent on_create_;
    TNotifyEvent on_destroy_;
    int pixels_per_inch_ = 96;
    int text_height_ = 13;
    TWindowState window_state_ = TWindowState::wsNormal;
    bool old_create_order_ = false;
    TFormWindowStyle window_style_;
    std::unique_ptr<TIcon> icon_ = std::make_unique<TIcon>();
    TFormKeptValues kept_;
    // Made when a description stores them: a form of the program never does.
    mutable std::unique_ptr<TGlassFrame> glass_frame_;
    mutable std::unique_ptr<TTitleBar> title_bar_;
    bool created_new_ = false;
    TMainMenu* menu_ = nullptr;
    std::string menu_name_;
    int menu_bar_height_ = 20;
    int stored_client_height_ = -1;  // as read, kept below the menu bar once Menu is known
};

class TForm : public TCustomForm {
    VCL_CLASS(TForm)

public:
    using TCustomForm::TCustomForm;
};

// The form that contains `control` (or is it), or nullptr.
TCustomForm* GetParentForm(const TControl* control) noexcept;

}  // namespace vcl
