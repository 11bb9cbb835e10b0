// Graphic controls as assistive technology meets them. They have no widget, so the interface of
// the widget they are painted in lists them after its own child widgets, each as a node of its
// own: a label as static text, a speed button as a button that can be pressed, a picture as a
// graphic. A node is made when it is first asked for and goes with its control, so nothing is
// spent on them until a screen reader (or a test) looks, and none outlives what it describes.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "vcl/graphic_control.h"
#include "vcl/label.h"
#include "vcl/win_control.h"

namespace vcl::qt {

class WidgetPeer;
class GraphicNode;

// A text as it is read: each '&' that marks an accelerator gone, "&&" one '&'.
QString WithoutAccelerators(const QString& text);

// The interface of a control's widget that lists the graphic controls painted in it, if any,
// after its own children. Forms and frames always have it; other widgets once they hold a
// graphic control.
class HostAccessible final : public QAccessibleWidget {
public:
    HostAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
};

// The nodes of one windowed control's graphic controls.
class GraphicNodes {
public:
    // `client` shows the peer's children; `role` is what its widget reads as, or nothing if
    // the widget keeps an interface of its own kind (an edit's text), which lists no graphics.
    GraphicNodes(WidgetPeer& peer, QWidget& client, std::optional<QAccessible::Role> role);
    ~GraphicNodes();
    GraphicNodes(const GraphicNodes&) = delete;
    GraphicNodes& operator=(const GraphicNodes&) = delete;

    // A graphic control changed or came: its node tells the screen reader what is new.
    void Changed(const TGraphicControl& graphic);
    // It is going: its node goes first.
    void Removed(const TGraphicControl& graphic);

    // For the widget's interface: the graphic controls in the order of their parent.
    int Count();
    QAccessibleInterface* At(int index);
    int IndexOf(const QAccessibleInterface* node);
    QAccessibleInterface* At(QPoint global);

    // Where a graphic control lies on the screen.
    QRect ScreenBounds(const TGraphicControl& graphic) const;
    QWidget& Client() const noexcept { return client_; }
    std::optional<QAccessible::Role> Role() const noexcept { return role_; }

    // The text of a label inside whose FocusControl is `control`, or an empty text; the
    // label tells `peer` from now on when its text changes.
    QString AdoptLabelled(const TWinControl& control, WidgetPeer& peer);
    // The nodes of `widget`'s graphic controls, nullptr if it holds none.
    static GraphicNodes* Of(const QObject* widget);

private:
    GraphicNode& NodeOf(const TGraphicControl& graphic);
    void UpdateLabelled(const TCustomLabel& label);
    const std::vector<const TGraphicControl*>& Order();

    struct Labelled {
        const TCustomLabel* label = nullptr;
        const TWinControl* control = nullptr;  // compared only: the label tells when it goes
        QPointer<WidgetPeer> peer;
    };

    WidgetPeer& peer_;
    QWidget& client_;
    std::optional<QAccessible::Role> role_;
    std::unordered_map<const TGraphicControl*, std::unique_ptr<GraphicNode>> nodes_;
    std::unordered_map<const TGraphicControl*, Labelled> labelled_;
    std::vector<const TGraphicControl*> order_;
    bool order_stale_ = true;
    const TGraphicControl* removing_ = nullptr;
};

// Installs the interfaces above for the running application.
void InstallGraphicAccessibility();

}  // namespace vcl::qt
