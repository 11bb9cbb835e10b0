// Change marks are widgets of their own over the form's window, so that a picture of the
// window, and the window on a desktop, show them alike.
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cassert>

#include "form_picture.h"
#include "vcl/custom_form.h"
#include "vcl/qt_change_marks.h"
#include "vcl/qt_viewer.h"
#include "widget_peer.h"

namespace vcl {

namespace {

QWidget& WindowOf(const TCustomForm& form) {
    assert(form.HandleAllocated() && "the form is shown");
    return *qt::PeerOf(form)->Widget();
}

QColor ColourOf(TChangeMark kind) {
    switch (kind) {
    case TChangeMark::Added: return {0x00, 0xA0, 0x00};
    case TChangeMark::Removed: return {0xD0, 0x00, 0x00};
    case TChangeMark::MovedOrResized: return {0x00, 0x60, 0xE0};
    case TChangeMark::PropertiesChanged: return {0xF0, 0x90, 0x00};
    }
    return Qt::black;
}

constexpr int OutlineWidth = 2;

// An outline that lets the mouse through and keeps itself above the controls the form
// restacks, as the status line does.
class ChangeOutline final : public QWidget {
public:
    ChangeOutline(QWidget& window, const QRect& area, QColor colour) : QWidget(&window), colour_(colour) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(area);
        window.installEventFilter(this);
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        const int w = width();
        const int h = height();
        painter.drawRect(0, 0, w, std::min(OutlineWidth, h));
        painter.drawRect(0, std::max(0, h - OutlineWidth), w, std::min(OutlineWidth, h));
        painter.drawRect(0, 0, std::min(OutlineWidth, w), h);
        painter.drawRect(std::max(0, w - OutlineWidth), 0, std::min(OutlineWidth, w), h);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ZOrderChange) raise();
        return false;
    }

private:
    QColor colour_;
};

}  // namespace

void MarkChange(TCustomForm& form, int left, int top, int width, int height, TChangeMark kind) {
    // Stored coordinates are outside input: kept within what Qt's int geometry takes.
    const auto clamp = [](int value) { return std::clamp(value, -LargestPicture, 2 * LargestPicture); };
    const QRect area(clamp(left), clamp(top), std::clamp(width, 1, 2 * LargestPicture),
                     std::clamp(height, 1, 2 * LargestPicture));
    (new ChangeOutline(WindowOf(form), area, ColourOf(kind)))->show();  // Qt's child: it goes with the window
}

std::string RenderSideBySideToPng(TCustomForm& left, TCustomForm& right) {
    const QImage left_picture = PictureOf(left);
    const QImage right_picture = PictureOf(right);
    QImage both(left_picture.width() + SideBySideGap + right_picture.width(),
                std::max(left_picture.height(), right_picture.height()), QImage::Format_RGB32);
    both.fill(QColor(0x80, 0x80, 0x80));
    {
        QPainter painter(&both);
        painter.drawImage(0, 0, left_picture);
        painter.drawImage(left_picture.width() + SideBySideGap, 0, right_picture);
    }
    return EncodePng(both);
}

}  // namespace vcl
