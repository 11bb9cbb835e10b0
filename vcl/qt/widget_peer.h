// The Qt side of a windowed control: one widget, made and deleted by this peer alone. Qt's
// parent only displays it: a peer that goes first hands the widgets of other peers inside its
// own back to them, so Qt's parent-child deletion never reaches a peer's widget.
//
// What the binding cannot give the model as asked, and what becomes of the difference:
// - a window held to the desktop, or placed beyond Qt's coordinates: its bounds are handed
//   back to the model (FormPeer::ApplyBounds);
// - a size, place or state that the window system or the user gives the window: handed back
//   (FormWidget, as after any resize);
// - a wheel or touchpad step smaller than a pixel: kept as a remainder until the steps make
//   a whole pixel, and dropped at an end of the range (ScrollingWidget::wheelEvent);
// - a scroll bar's page of 0 (a client area of no height) is Qt's smallest page, 1: nothing
//   comes back, as such a bar has no track to click;
// - a font's size in pixels, held to 1..32767, and a bevel or border held to half the panel
//   (ToQFont, ToQInset): only drawn; the model computes nothing from them, and keeps what
//   is stored.
// FIXME: a child control's bounds beyond Qt's largest widget (ToQRect) are not handed back:
// aligned controls would be set to them again, each time, from inside the alignment.
#pragma once

#include <QAccessible>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

#include "graphic_host.h"
#include "vcl/control_peer.h"
#include "vcl/win_control.h"

namespace vcl::qt {

enum class TCaptionMeaning { Title, AcceleratedTitle, Value };

class WidgetPeer : public TControlPeer, public QObject {
public:
    ~WidgetPeer() override;

    // Puts the widget into its parent's and mirrors the whole state of the control.
    void Initialize();
    void Changed(TPeerChange change) override;
    void GraphicChanged(const TGraphicControl& graphic) override;
    void GraphicRemoved(const TGraphicControl& graphic) override;

    TWinControl& Control() const noexcept { return control_; }
    QWidget* Widget() const noexcept { return widget_.get(); }
    // Where the widgets of child controls go, and where in it their origin lies: below a
    // form's menu bar.
    virtual QWidget* ClientWidget() const noexcept { return widget_.get(); }
    virtual QPoint ClientOffset() const noexcept { return {}; }
    // What the widget reads as to assistive technology when it lists the graphic controls
    // inside; nothing if it keeps an interface of its own kind, which lists none.
    virtual std::optional<QAccessible::Role> HostRole() const;
    // The text of the label whose FocusControl this is, the name a screen reader reads for it;
    // an empty text when no label names it.
    void SetAccessibleLabel(const QString& text);
    // nullptr until a graphic control comes inside.
    GraphicHost* Graphics() const noexcept { return graphics_.get(); }

protected:
    WidgetPeer(TWinControl& control, std::unique_ptr<QWidget> widget);
    // What a kind of control mirrors beyond the common state.
    virtual void Apply(TPeerChange change);
    virtual void ApplyBounds();
    virtual void ApplyColors();
    void ApplyFont();
    // The palette the control's colours give the widget, on top of what it has now.
    QPalette ControlPalette() const;
    // Sets `palette` unless the widget shows it already.
    void UsePalette(const QPalette& palette);
    // How the caption is read: '&' marking an accelerator is not read aloud, and an edited
    // text is the control's value, not its name.
    virtual TCaptionMeaning CaptionMeaning() const;
    // Stacks the children's widgets as the model orders them, bottom first.
    virtual void Restack();
    // Stacks a child's new widget under `above`'s (nullptr: it is on top already, as a widget
    // that has just joined its parent is).
    virtual void StackNewChild(QWidget& child, const TWinControl* above);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens the control's popup menu where the user asked for a context menu; false if it has
    // none, and the widget or its parent's may show their own.
    bool OpenPopupMenu(const QContextMenuEvent& event);

    static QWidget* ParentWidgetOf(const TWinControl& control);

private:
    void ApplyAccessibleName();
    void AdoptAccessibleLabel();
    // Hands a key the window handles for its focused control to the model; true if it used it.
    bool OfferDialogKey(QKeyEvent& event);

    TWinControl& control_;
    std::unique_ptr<QWidget> widget_;
    QString accessible_label_;
    QPointer<QWidget> alive_;  // empty if something else deleted the widget
    // Made with the first graphic control inside; goes before the widget it watches.
    std::unique_ptr<GraphicHost> graphics_;
};

WidgetPeer* PeerOf(const TWinControl& control);

// Installs `factory` for the running application. Qt forgets its factories when the
// application object goes, so a later one (a test's next run) needs them again.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

}  // namespace vcl::qt
