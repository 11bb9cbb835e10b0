#include "widget_peer.h"

#include <QApplication>
#include <QEvent>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>
#include <utility>
#include <vector>

#include <cassert>

#include "dispatch.h"
#include "graphic_accessible.h"
#include "menu_display.h"
#include "qt_convert.h"
#include "vcl/form.h"

namespace vcl::qt {

namespace {

// Marks the widgets that peers own, among the widgets Qt makes on its own inside them.
constexpr char PeerWidgetProperty[] = "framehost.peer";

bool IsPeerWidget(const QObject* object) { return object->property(PeerWidgetProperty).toBool(); }

// Takes the widgets of other peers out of `widget`, so that deleting it deletes none of them.
void DetachPeerWidgetsInside(QWidget& widget) {
    // A copy: taking a child out changes the list.
    const QObjectList children = widget.children();
    for (QObject* child : children) {
        if (!child->isWidgetType()) continue;
        auto* inner = static_cast<QWidget*>(child);
        if (IsPeerWidget(inner))
            inner->setParent(nullptr);
        else
            DetachPeerWidgetsInside(*inner);
    }
}

// The reason Qt is given for a focus the model moved: by keyboard navigation, the window then
// shows its style's focus indicator, as Qt's own Tab does.
Qt::FocusReason FocusReasonOf(TFocusMove move) {
    switch (move) {
    case TFocusMove::Forward: return Qt::TabFocusReason;
    case TFocusMove::Backward: return Qt::BacktabFocusReason;
    case TFocusMove::Direct: break;
    }
    return Qt::OtherFocusReason;
}

// The dialog key a key press stands for, if any: unmodified, or from the keypad.
std::optional<TDialogKey> DialogKeyOf(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return TDialogKey::Left;
    case Qt::Key_Up: return TDialogKey::Up;
    case Qt::Key_Right: return TDialogKey::Right;
    case Qt::Key_Down: return TDialogKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TDialogKey::Enter;
    default: return std::nullopt;
    }
}

// The keys that open a control's popup menu: the Menu key, and Shift+F10.
bool IsPopupMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu) return modifiers == Qt::NoModifier;
    return event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
}

}  // namespace

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::vector<std::pair<QAccessible::InterfaceFactory, QPointer<QCoreApplication>>> installed;
    QCoreApplication* application = QCoreApplication::instance();
    for (const auto& [known, installed_for] : installed)
        if (known == factory && installed_for == application) return;
    std::erase_if(installed, [factory](const auto& entry) { return entry.first == factory; });
    QAccessible::installFactory(factory);
    installed.emplace_back(factory, application);
}

WidgetPeer* PeerOf(const TWinControl& control) { return static_cast<WidgetPeer*>(control.Peer()); }

QWidget* WidgetPeer::ParentWidgetOf(const TWinControl& control) {
    const TWinControl* parent = control.Parent();
    return parent && parent->Peer() ? PeerOf(*parent)->ClientWidget() : nullptr;
}

WidgetPeer::WidgetPeer(TWinControl& control, std::unique_ptr<QWidget> widget)
    : control_(control), widget_(std::move(widget)), alive_(widget_.get()) {
    widget_->setProperty(PeerWidgetProperty, true);
    if (QWidget* parent = ParentWidgetOf(control)) widget_->setParent(parent);
    widget_->setObjectName(ToQString(control.Name()));
    widget_->installEventFilter(this);
}

WidgetPeer::~WidgetPeer() {
    assert(alive_ && "a peer's widget was deleted by Qt's parent or by hand");
    graphics_.reset();
    if (!alive_) {
        (void)widget_.release();
        return;
    }
    widget_->removeEventFilter(this);
    // The model destroys child peers first, so normally nothing is left inside; a child peer
    // that outlives this one keeps its widget, hidden and without a parent, until it goes.
    DetachPeerWidgetsInside(*widget_);
    widget_.reset();
}

void WidgetPeer::Initialize() {
    // Every part of the state, in an order where each finds what it relies on; the stacking
    // and Visible come last, and Focus is no state but a request.
    AdoptAccessibleLabel();
    for (TPeerChange change : {TPeerChange::Font, TPeerChange::Color, TPeerChange::Text, TPeerChange::Enabled,
                               TPeerChange::ReadOnly, TPeerChange::WordWrap, TPeerChange::WantTabs,
                               TPeerChange::WantReturns, TPeerChange::Bounds, TPeerChange::ScrollBars,
                               TPeerChange::Hint, TPeerChange::Cursor, TPeerChange::Items,
                               TPeerChange::Value})
        Changed(change);
    if (const TWinControl* parent = control_.Parent(); parent && parent->Peer())
        PeerOf(*parent)->StackNewChild(*widget_, parent->PeerAbove(control_));
    for (int i = 0; i < control_.ControlCount(); ++i)
        if (const auto* graphic = dynamic_cast<const TGraphicControl*>(control_.Controls(i))) GraphicChanged(*graphic);
    Changed(TPeerChange::Visible);
}

void WidgetPeer::Changed(TPeerChange change) {
    switch (change) {
    case TPeerChange::Bounds: ApplyBounds(); break;
    case TPeerChange::Visible: widget_->setVisible(control_.Visible()); break;
    case TPeerChange::Font: ApplyFont(); ApplyColors(); break;
    case TPeerChange::Color: ApplyColors(); break;
    case TPeerChange::Enabled: widget_->setEnabled(control_.Enabled()); break;
    case TPeerChange::ZOrder: Restack(); break;
    case TPeerChange::Focus: {
        const TCustomForm* form = GetParentForm(&control_);
        widget_->setFocus(FocusReasonOf(form ? form->FocusMove() : TFocusMove::Direct));
        break;
    }
    case TPeerChange::Text: ApplyAccessibleName(); break;
    case TPeerChange::Hint: {
        const QString tip = ToQString(control_.ShownHint());
        if (tip != widget_->toolTip()) widget_->setToolTip(tip);
        break;
    }
    case TPeerChange::Cursor:
        if (control_.Cursor() == crDefault) {
            if (widget_->testAttribute(Qt::WA_SetCursor)) widget_->unsetCursor();
        } else {
            widget_->setCursor(ToQCursor(control_.Cursor()));
        }
        break;
    default: break;
    }
    Apply(change);
}

void WidgetPeer::Apply(TPeerChange) {}

void WidgetPeer::ApplyAccessibleName() {
    // What a screen reader says on reaching the control: the label that names it, or its
    // caption as the user reads it, or else its name, as a frame or a memo has no caption; an
    // edit's caption is its text, which is read as its value.
    const std::string& caption = control_.Caption();
    const TCaptionMeaning meaning = CaptionMeaning();
    QString name = accessible_label_;
    if (name.isEmpty() && (caption.empty() || meaning == TCaptionMeaning::Value)) name = ToQString(control_.Name());
    if (name.isEmpty())
        name = meaning == TCaptionMeaning::AcceleratedTitle ? WithoutAccelerators(ToQString(caption)) : ToQString(caption);
    if (name != widget_->accessibleName()) widget_->setAccessibleName(name);
}

void WidgetPeer::SetAccessibleLabel(const QString& text) {
    if (text == accessible_label_) return;
    accessible_label_ = text;
    ApplyAccessibleName();
}

void WidgetPeer::AdoptAccessibleLabel() {
    // A label names the control it focuses; it was told of this peer only if the peer was
    // there before it, so the peer asks the labels around it.
    for (const TWinControl* parent = control_.Parent(); parent && parent->Peer(); parent = parent->Parent()) {
        GraphicHost* graphics = PeerOf(*parent)->Graphics();
        if (!graphics) continue;
        accessible_label_ = graphics->Nodes().AdoptLabelled(control_, *this);
        if (!accessible_label_.isEmpty()) return;
    }
}

TCaptionMeaning WidgetPeer::CaptionMeaning() const {
    // Buttons and group boxes underline their accelerators; the widgets that edit a text show
    // it as their caption; a window's title or a panel's text shows every '&'.
    const QWidget* widget = widget_.get();
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget))
        return TCaptionMeaning::AcceleratedTitle;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
        qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget))
        return TCaptionMeaning::Value;
    return TCaptionMeaning::Title;
}

std::optional<QAccessible::Role> WidgetPeer::HostRole() const {
    // As Qt reads these widgets; any other kind keeps Qt's own interface (an edit's text).
    if (qobject_cast<const QGroupBox*>(widget_.get())) return QAccessible::Grouping;
    if (widget_->metaObject() == &QWidget::staticMetaObject) return QAccessible::Client;
    return std::nullopt;
}

void WidgetPeer::ApplyBounds() {
    QRect bounds = ToQRect(control_.Left(), control_.Top(), control_.Width(), control_.Height());
    if (const TWinControl* parent = control_.Parent(); parent && parent->Peer())
        bounds.translate(PeerOf(*parent)->ClientOffset());
    widget_->setGeometry(bounds);
}

// A widget takes a font or a palette of its own only where it would show another one: each
// one set is resolved again through all the widget's children, and Qt's style keeps what it
// drew with each palette for as long as the program runs. Once a widget has set one, its
// children look again, since what they inherit has changed.
void WidgetPeer::ApplyFont() {
    const QFont font = ToQFont(*control_.Font());
    if (font == widget_->font()) return;
    widget_->setFont(font);
    for (int i = 0; i < control_.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control_.Controls(i)); child && child->Peer())
            PeerOf(*child)->ApplyFont();
}

QPalette WidgetPeer::ControlPalette() const {
    QPalette palette = widget_->palette();
    const QPalette desktop = QApplication::palette();
    const QColor background = ToQColor(control_.Color(), desktop);
    const QColor text = ToQColor(control_.Font()->Color(), desktop);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    return palette;
}

void WidgetPeer::UsePalette(const QPalette& palette) {
    if (palette == widget_->palette()) return;
    widget_->setPalette(palette);
    for (int i = 0; i < control_.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control_.Controls(i)); child && child->Peer())
            PeerOf(*child)->ApplyColors();
}

void WidgetPeer::ApplyColors() { UsePalette(ControlPalette()); }

void WidgetPeer::Restack() {
    for (int i = 0; i < control_.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control_.Controls(i)); child && child->Peer())
            PeerOf(*child)->Widget()->raise();
    if (graphics_) ClientWidget()->update();
}

void WidgetPeer::StackNewChild(QWidget& child, const TWinControl* above) {
    if (above) child.stackUnder(PeerOf(*above)->Widget());
}

void WidgetPeer::GraphicChanged(const TGraphicControl& graphic) {
    if (!graphics_) graphics_ = std::make_unique<GraphicHost>(*this, *ClientWidget());
    graphics_->Changed(graphic);
}

void WidgetPeer::GraphicRemoved(const TGraphicControl& graphic) {
    if (graphics_) graphics_->Removed(graphic);
}

bool WidgetPeer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.get()) return false;
    if (event->type() == QEvent::Resize && control_.Event(TControlEvent::OnResize)) {
        // Queued: the widget is resized from inside the model's own alignment, which the
        // handler must not run into. A peer gone by then takes the call with it.
        QMetaObject::invokeMethod(
            this, [this] { Dispatch([this] { control_.Resize(); }); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::MouseButtonDblClick && control_.Event(TControlEvent::OnDblClick)) {
        const QPointer<QWidget> widget = widget_.get();
        Dispatch([&] { control_.DblClick(); });
        // A handler that destroyed the control took the widget with it: nothing is left to
        // deliver the click to.
        if (!widget) return true;
    }
    // Focus that the user moved (a click) is the model's to know, so the Tab cycle goes on
    // from there.
    if (event->type() == QEvent::FocusIn) {
        if (TCustomForm* form = GetParentForm(&control_); form && form->ActiveControl() != &control_)
            Dispatch([&] { form->SetActiveControl(&control_); });
    }
    if (event->type() == QEvent::KeyPress && IsPopupMenuKey(*static_cast<QKeyEvent*>(event)) && control_.PopupMenu()) {
        // The keyboard's way to the menu opens it over the middle of the control.
        const QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, widget_->rect().center(),
                                           widget_->mapToGlobal(widget_->rect().center()));
        event->accept();
        OpenPopupMenu(menu_event);
        return true;
    }
    if (event->type() == QEvent::KeyPress) return OfferDialogKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ContextMenu) return OpenPopupMenu(*static_cast<QContextMenuEvent*>(event));
    return false;
}

bool WidgetPeer::OpenPopupMenu(const QContextMenuEvent& event) {
    TPopupMenu* menu = control_.PopupMenu();
    if (!menu || !AutoPopup(*menu)) return false;
    ShowPopupMenu(*menu, control_, event.globalPos(), *widget_);
    return true;
}

bool WidgetPeer::OfferDialogKey(QKeyEvent& event) {
    // Only the focused control's own key press: the one that a widget passed on to its parent
    // has been offered already.
    const std::optional<TDialogKey> key = DialogKeyOf(event);
    TCustomForm* form = GetParentForm(&control_);
    if (!key || !form || form->ActiveControl() != &control_ || !widget_->hasFocus()) return false;
    bool used = false;
    Dispatch([&] { used = form->DialogKey(*key); });
    // Once the model has run, this peer may be gone: only the event is touched.
    if (used) event.accept();
    return used;
}

}  // namespace vcl::qt
