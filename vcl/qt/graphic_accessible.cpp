/*
 * Gives graphic controls, which have no widget of their own, a place in Qt's accessibility tree as
 * children of the widget that draws them. One GraphicNodes per client widget, found through a
 * static map, keeps a GraphicNode per control. A node is made when a screen reader asks for it, or
 * when its control changes while accessibility is active, and carries a GraphicAccessible that
 * Qt's cache owns and deletes with the node. HostAccessible lists the widget's own children first,
 * then the graphic controls in their parent's control order. The model reports through Changed and
 * Removed, which raise name, state, location, creation and destruction events and keep each
 * label's FocusControl named by its caption.
 */
#include "graphic_accessible.h"

#include <QAccessibleObject>
#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include "dispatch.h"
#include "qt_convert.h"
#include "vcl/bevel.h"
#include "vcl/speed_button.h"
#include "widget_peer.h"

namespace vcl::qt {

namespace {

// Every live GraphicNodes, keyed by its client widget; being a function-local static, the map
// exists from the first call on, whichever constructor comes first.
std::unordered_map<const QObject*, GraphicNodes*>& Hosts() {
    static std::unordered_map<const QObject*, GraphicNodes*> hosts;
    return hosts;
}

QAccessible::Role RoleOf(const TGraphicControl& graphic) {
    switch (graphic.Kind()) {
    case TGraphicKind::Label: return QAccessible::StaticText;
    case TGraphicKind::SpeedButton: return QAccessible::Button;
    case TGraphicKind::Image: return QAccessible::Graphic;
    case TGraphicKind::PaintBox: return QAccessible::Canvas;
    case TGraphicKind::Shape: return QAccessible::Graphic;
    case TGraphicKind::Bevel: {
        // A line divides; a box or a frame only draws an edge around what lies in it.
        const TBevelShape shape = static_cast<const TBevel&>(graphic).Shape();
        return shape == TBevelShape::bsBox || shape == TBevelShape::bsFrame ? QAccessible::Graphic : QAccessible::Separator;
    }
    }
    // Reached only by a Kind value outside the ones listed above.
    return QAccessible::Graphic;
}

// The hint's short part, which the tooltip shows; read whether or not tooltips show.
QString HintOf(const TControl& control) {
    const std::string& hint = control.Hint();
    // find gives npos where there is no bar, and substr then keeps the whole hint: "Save|Saves the
    // file" gives "Save", and "Save" stays "Save".
    return ToQString(std::string_view(hint).substr(0, hint.find('|')));
}

// What the user reads a graphic control by: its text, else its hint (a speed button often has
// only a glyph and a hint), else its name, as a windowed control without a caption.
QString NameOf(const TGraphicControl& graphic) {
    // A label with empty display text skips its caption and falls to the hint; other controls use
    // their caption with accelerator marks removed.
    if (const auto* label = dynamic_cast<const TCustomLabel*>(&graphic)) {
        const QString text = ToQString(label->DisplayText());
        if (!text.isEmpty()) return label->ShowAccelChar() ? WithoutAccelerators(text) : text;
    } else if (!graphic.Caption().empty()) {
        return WithoutAccelerators(ToQString(graphic.Caption()));
    }
    if (QString hint = HintOf(graphic); !hint.isEmpty()) return hint;
    return ToQString(graphic.Name());
}

QAccessible::State StateOf(const TGraphicControl& graphic, const QWidget& client) {
    // The client widget's own visibility and enabling count as well, so a graphic on a hidden or
    // disabled widget reads as hidden or disabled too.
    QAccessible::State state;
    state.invisible = !graphic.Visible() || !client.isVisible();
    state.disabled = !graphic.Enabled() || !client.isEnabled();
    if (const auto* button = dynamic_cast<const TSpeedButton*>(&graphic)) {
        // A GroupIndex of 0 makes the button not checkable, though Down is still reported as
        // checked.
        state.checkable = button->GroupIndex() != 0;
        state.checked = button->Down();
        state.pressed = button->Pressed();
    }
    return state;
}

// The states a screen reader hears of when they change.
QAccessible::State ChangedStates(const QAccessible::State& before, const QAccessible::State& after) {
    // A default State has every flag clear, so only the flags that differ are set; checkable is
    // not compared and raises no event.
    QAccessible::State changed;
    changed.invisible = before.invisible != after.invisible;
    changed.disabled = before.disabled != after.disabled;
    changed.checked = before.checked != after.checked;
    changed.pressed = before.pressed != after.pressed;
    return changed;
}

// False when ChangedStates found no difference, in which case Announce sends no state event.
bool Any(const QAccessible::State& state) {
    return state.invisible || state.disabled || state.checked || state.pressed;
}

// In the parent's coordinates, without the client offset that ScreenBounds adds.
QRect LocalBounds(const TGraphicControl& graphic) {
    return ToQRect(graphic.Left(), graphic.Top(), graphic.Width(), graphic.Height());
}

QAccessibleInterface* HostFactory(const QString&, QObject* object) {
    GraphicNodes* nodes = GraphicNodes::Of(object);
    // Answers only for a registered client widget that has a role; nullptr leaves the object to
    // Qt's other factories.
    if (!nodes || !nodes->Role() || &nodes->Client() != object) return nullptr;
    return new HostAccessible(&nodes->Client(), *nodes->Role());
}

}  // namespace

// The object a graphic control's interface is tied to: Qt's cache deletes the interface when
// this goes, which it does before its control.
class GraphicNode final : public QObject {
public:
    GraphicNode(const TGraphicControl& graphic, GraphicNodes& nodes)
        : graphic_(graphic), nodes_(nodes), role_(RoleOf(graphic)) {}

    const TGraphicControl& Graphic() const noexcept { return graphic_; }
    GraphicNodes& Nodes() const noexcept { return nodes_; }
    // Fixed at the start: while its control goes, it is no longer of its own class.
    QAccessible::Role NodeRole() const noexcept { return role_; }
    bool Going() const noexcept { return going_; }
    void SetGoing() noexcept { going_ = true; }

    // Tells the screen reader what changed since it last heard.
    void Announce();
    // The snapshot Announce compares against: taken when the node is made and again at each
    // announcement.
    void Remember() {
        name_ = NameOf(graphic_);
        state_ = StateOf(graphic_, nodes_.Client());
        bounds_ = LocalBounds(graphic_);
    }

private:
    const TGraphicControl& graphic_;
    GraphicNodes& nodes_;
    QAccessible::Role role_;
    bool going_ = false;
    QString name_;
    QAccessible::State state_;
    QRect bounds_;
};

namespace {

// A leaf with no children whose parent is the client widget's interface; only a button exposes the
// action interface.
class GraphicAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit GraphicAccessible(GraphicNode& node) : QAccessibleObject(&node), node_(node) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&node_.Nodes().Client());
    }
    QWindow* window() const override {
        const QWidget* top = node_.Nodes().Client().window();
        return top ? top->windowHandle() : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override { return node_.NodeRole(); }
    QString text(QAccessible::Text kind) const override {
        // Once going, the control is half destroyed, so every query answers empty or invisible
        // without touching it.
        if (node_.Going()) return {};
        switch (kind) {
        case QAccessible::Name: return NameOf(node_.Graphic());
        case QAccessible::Description: return HintOf(node_.Graphic());
        default: return {};
        }
    }
    QAccessible::State state() const override {
        if (node_.Going()) {
            QAccessible::State gone;
            gone.invisible = true;
            return gone;
        }
        return StateOf(node_.Graphic(), node_.Nodes().Client());
    }
    QRect rect() const override { return node_.Going() ? QRect() : node_.Nodes().ScreenBounds(node_.Graphic()); }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> found;
        // Only the Labelled relation is given: a label points at its FocusControl's widget, and
        // only once that control has a peer.
        if (node_.Going() || !(match & QAccessible::Labelled)) return found;
        const auto* label = dynamic_cast<const TCustomLabel*>(&node_.Graphic());
        const TWinControl* target = label ? label->FocusControl() : nullptr;
        if (!target || !target->Peer()) return found;
        if (QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(PeerOf(*target)->Widget()))
            found.append({labelled, QAccessible::Labelled});
        return found;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && node_.NodeRole() == QAccessible::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override {
        // A disabled button lists no action, which also makes doAction a no-op for it.
        if (node_.Going() || StateOf(node_.Graphic(), node_.Nodes().Client()).disabled) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || actionNames().isEmpty()) return;
        // As a click: the model may destroy the button, and this node with it.
        auto& button = const_cast<TGraphicControl&>(node_.Graphic());
        Dispatch([&button] { button.Click(); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    GraphicNode& node_;
};

}  // namespace

// The snapshot is renewed before any event goes out, so an Announce run from inside a listener
// compares with the new values and repeats nothing.
void GraphicNode::Announce() {
    const QString name = NameOf(graphic_);
    const QAccessible::State state = StateOf(graphic_, nodes_.Client());
    const QRect bounds = LocalBounds(graphic_);
    const QAccessible::State changed = ChangedStates(state_, state);
    const bool renamed = name != name_;
    const bool moved = bounds != bounds_;
    Remember();
    if (renamed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (Any(changed)) {
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (moved) {
        QAccessibleEvent event(this, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// A mark keeps the character after it and a trailing one is dropped: "&File" gives "File", "Save
// && Close" gives "Save & Close", "Tail&" gives "Tail".
QString WithoutAccelerators(const QString& text) {
    // Most captions have none, and are read as they are.
    if (!text.contains(u'&')) return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        else if (text[i] == u'&') continue;
        plain.append(text[i]);
    }
    return plain;
}

HostAccessible::HostAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

// Widget children come first and graphic nodes after them, so graphic index n is childCount of the
// widgets plus n.
int HostAccessible::childCount() const {
    GraphicNodes* nodes = GraphicNodes::Of(object());
    return QAccessibleWidget::childCount() + (nodes ? nodes->Count() : 0);
}

QAccessibleInterface* HostAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    GraphicNodes* nodes = GraphicNodes::Of(object());
    return nodes ? nodes->At(index - widgets) : nullptr;
}

int HostAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (const int index = QAccessibleWidget::indexOfChild(child); index >= 0) return index;
    GraphicNodes* nodes = GraphicNodes::Of(object());
    const int index = nodes ? nodes->IndexOf(child) : -1;
    // Offset by the widget children, matching child(); a node this host does not know gives -1.
    return index < 0 ? -1 : QAccessibleWidget::childCount() + index;
}

QAccessibleInterface* HostAccessible::childAt(int x, int y) const {
    // Windowed children lie over every graphic control.
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
    GraphicNodes* nodes = GraphicNodes::Of(object());
    // Qt passes screen coordinates here, which is what At(QPoint) compares with ScreenBounds.
    return nodes ? nodes->At(QPoint(x, y)) : nullptr;
}

GraphicNodes::GraphicNodes(WidgetPeer& peer, QWidget& client, std::optional<QAccessible::Role> role)
    : peer_(peer), client_(client), role_(role) {
    InstallGraphicAccessibility();
    Hosts()[&client_] = this;
    // Without a role, Count is 0 and no graphic control is listed; the widget keeps whatever
    // interface it has.
    if (!role_) return;
    // An interface Qt made for the widget before it held graphic controls lists none of them:
    // it gives way to one that does.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&client_);
    if (known && !dynamic_cast<HostAccessible*>(known)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        QAccessibleEvent event(&client_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

GraphicNodes::~GraphicNodes() {
    // The nodes go with Qt's cache entries while this still answers for them.
    nodes_.clear();
    // From here Of gives nullptr, so HostAccessible lists only the widget's own children.
    Hosts().erase(&client_);
}

GraphicNodes* GraphicNodes::Of(const QObject* widget) {
    const auto found = Hosts().find(widget);
    return found == Hosts().end() ? nullptr : found->second;
}

// Any change may move, add or drop a control in the parent's list, so the order is rebuilt on next
// use.
void GraphicNodes::Changed(const TGraphicControl& graphic) {
    order_stale_ = true;
    if (const auto* label = dynamic_cast<const TCustomLabel*>(&graphic)) UpdateLabelled(*label);
    const auto found = nodes_.find(&graphic);
    if (found != nodes_.end()) {
        found->second->Announce();
        return;
    }
    // Nobody listens: the node waits until someone asks.
    if (!role_ || !QAccessible::isActive()) return;
    // Making the node registers its interface; ObjectCreated then tells listeners a new child
    // exists.
    GraphicNode& node = NodeOf(graphic);
    QAccessibleEvent event(&node, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&event);
}

void GraphicNodes::Removed(const TGraphicControl& graphic) {
    order_stale_ = true;
    if (const auto labelled = labelled_.find(&graphic); labelled != labelled_.end()) {
        // The former target's peer loses the label's name, since the label no longer exists to
        // provide it.
        if (labelled->second.peer) labelled->second.peer->SetAccessibleLabel({});
        labelled_.erase(labelled);
    }
    const auto found = nodes_.find(&graphic);
    if (found == nodes_.end()) return;
    // The control is half destroyed already: its node answers from what it kept, and the
    // parent lists it no more.
    const std::unique_ptr<GraphicNode> node = std::move(found->second);
    nodes_.erase(found);
    node->SetGoing();
    // While the event is out, Order leaves this control out even though the parent still lists it.
    removing_ = &graphic;
    QAccessibleEvent event(node.get(), QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
    removing_ = nullptr;
}

void GraphicNodes::UpdateLabelled(const TCustomLabel& label) {
    const TWinControl* target = label.FocusControl();
    // The entry is made here when missing. A target without a peer keeps an entry with a null
    // peer, which AdoptLabelled fills once the target gets one.
    Labelled& entry = labelled_[&label];
    entry.label = &label;
    WidgetPeer* target_peer = target ? PeerOf(*target) : nullptr;
    // A label moved to another target, or to none, takes its name back from the old one.
    if (entry.peer && entry.peer != target_peer) entry.peer->SetAccessibleLabel({});
    if (!target) {
        labelled_.erase(&label);
        return;
    }
    entry.control = target;
    entry.peer = target_peer;
    if (target_peer) {
        const QString text = ToQString(label.DisplayText());
        target_peer->SetAccessibleLabel(label.ShowAccelChar() ? WithoutAccelerators(text) : text);
    }
}

// For a newly made peer: claims the entry for its control and returns the label's text, or an
// empty string if no label names it. If several do, the first in the map's order wins.
QString GraphicNodes::AdoptLabelled(const TWinControl& control, WidgetPeer& peer) {
    for (auto& [label, entry] : labelled_) {
        if (entry.control != &control) continue;
        entry.peer = &peer;
        const QString text = ToQString(entry.label->DisplayText());
        return entry.label->ShowAccelChar() ? WithoutAccelerators(text) : text;
    }
    return {};
}

GraphicNode& GraphicNodes::NodeOf(const TGraphicControl& graphic) {
    auto& slot = nodes_[&graphic];
    if (!slot) {
        slot = std::make_unique<GraphicNode>(graphic, *this);
        // Remembered at once, so the first Announce reports only what changed after the node was
        // made.
        slot->Remember();
        // Qt's cache owns the interface, and deletes it when the node goes.
        QAccessible::registerAccessibleInterface(new GraphicAccessible(*slot));
    }
    return *slot;
}

const std::vector<const TGraphicControl*>& GraphicNodes::Order() {
    if (!order_stale_) return order_;
    order_.clear();
    const TWinControl& control = peer_.Control();
    for (int i = 0; i < control.ControlCount(); ++i)
        if (const auto* graphic = dynamic_cast<const TGraphicControl*>(control.Controls(i)); graphic && graphic != removing_)
            order_.push_back(graphic);
    // A list built during a removal leaves out a control the parent still holds, so it stays stale
    // and the next call rebuilds it.
    order_stale_ = removing_ != nullptr;
    return order_;
}

int GraphicNodes::Count() { return role_ ? static_cast<int>(Order().size()) : 0; }

QAccessibleInterface* GraphicNodes::At(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    // Count checks the range against a fresh order, and the node is made on demand if no one has
    // asked for it before.
    return QAccessible::queryAccessibleInterface(&NodeOf(*Order()[static_cast<std::size_t>(index)]));
}

int GraphicNodes::IndexOf(const QAccessibleInterface* node) {
    if (!node) return -1;
    const auto* graphic_node = dynamic_cast<const GraphicNode*>(node->object());
    // Interfaces of other hosts' nodes, or of other objects, are not children here.
    if (!graphic_node || &graphic_node->Nodes() != this) return -1;
    const auto& order = Order();
    const auto found = std::find(order.begin(), order.end(), &graphic_node->Graphic());
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

QAccessibleInterface* GraphicNodes::At(QPoint global) {
    const auto& order = Order();
    // The last one lies on top.
    for (auto graphic = order.rbegin(); graphic != order.rend(); ++graphic)
        if ((*graphic)->Visible() && ScreenBounds(**graphic).contains(global))
            return QAccessible::queryAccessibleInterface(&NodeOf(**graphic));
    return nullptr;
}

QRect GraphicNodes::ScreenBounds(const TGraphicControl& graphic) const {
    // The client offset shifts controls below a form's menu bar: a graphic at (10, 20) under a
    // 24-pixel bar sits at (10, 44) in the widget before mapToGlobal.
    const QRect local = LocalBounds(graphic).translated(peer_.ClientOffset());
    return QRect(client_.mapToGlobal(local.topLeft()), local.size());
}

// Lets HostFactory supply HostAccessible for registered client widgets that have a role.
void InstallGraphicAccessibility() { InstallAccessibleFactory(HostFactory); }

}  // namespace vcl::qt
