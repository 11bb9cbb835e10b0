// The graphic controls of one windowed control, as its peer shows them: painted over the
// widget's own painting (so under every child widget), handed the left-button presses that
// land on them, and their labels' accelerators as shortcuts of the window.
#pragma once

#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <memory>
#include <unordered_map>

#include "vcl/graphic_control.h"
#include "vcl/win_control.h"

namespace vcl::qt {

class GraphicHost final : public QObject {
public:
    // `client` is where `control`'s children lie, in the control's own coordinates.
    GraphicHost(TWinControl& control, QWidget& client);
    ~GraphicHost() override;
    GraphicHost(const GraphicHost&) = delete;
    GraphicHost& operator=(const GraphicHost&) = delete;

    void Changed(const TGraphicControl& graphic);
    void Removed(const TGraphicControl& graphic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPaintEvent& event);
    void UpdateAccelerator(const TGraphicControl& graphic);

    TWinControl& control_;
    QWidget& client_;
    const TGraphicControl* pressed_ = nullptr;
    std::unordered_map<const TGraphicControl*, std::unique_ptr<QShortcut>> accelerators_;
};

}  // namespace vcl::qt
