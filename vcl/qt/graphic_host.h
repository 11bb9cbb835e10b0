// The graphic controls of one windowed control, as its peer shows them: painted over the
// widget's own painting (so under every child widget), handed the left-button presses that
// land on them, their labels' accelerators as shortcuts of the window, and their nodes in the
// accessibility tree.
#pragma once

#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <memory>
#include <unordered_map>

#include "graphic_accessible.h"
#include "vcl/graphic_control.h"
#include "vcl/win_control.h"

namespace vcl::qt {

class WidgetPeer;

class GraphicHost final : public QObject {
public:
    // `client` is where the children of `peer`'s control lie, from the peer's client offset.
    GraphicHost(WidgetPeer& peer, QWidget& client);
    ~GraphicHost() override;
    GraphicHost(const GraphicHost&) = delete;
    GraphicHost& operator=(const GraphicHost&) = delete;

    void Changed(const TGraphicControl& graphic);
    void Removed(const TGraphicControl& graphic);
    GraphicNodes& Nodes() noexcept { return nodes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPaintEvent& event);
    void UpdateAccelerator(const TGraphicControl& graphic);
    QRect BoundsOf(const TControl& control) const;
    TGraphicControl* GraphicAt(QPoint at) const;

    WidgetPeer& peer_;
    TWinControl& control_;
    QWidget& client_;
    GraphicNodes nodes_;
    const TGraphicControl* pressed_ = nullptr;
    std::unordered_map<const TGraphicControl*, std::unique_ptr<QShortcut>> accelerators_;
};

}  // namespace vcl::qt
