// The baseline for the start-up harness: framehost's main window built by hand on Qt Widgets,
// with the widget kinds, geometry, font and texts the layer gives it, ended by the same
// FirstPaintMarker. As a hand-written program would, it builds all three frames up front
// and shows the first.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "first_paint_marker.h"

namespace {

// A raised panel with its caption centred, drawn under its children.
class Panel final : public QFrame {
public:
    Panel(QWidget* parent, const QString& name, QRect bounds) : QFrame(parent) {
        setObjectName(name);
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setAutoFillBackground(true);
        setGeometry(bounds);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, objectName());
    }
};

struct FrameLayout {
    QString name;
    QPoint button;
    QPoint memo;
    int content_height;  // the lowest control's bottom edge
};

constexpr int MemoWidth = 217, MemoHeight = 193, ButtonWidth = 75, ButtonHeight = 25;

// A frame filling Panel3's client area, scrolling vertically over its content.
QWidget* MakeFrame(QWidget* panel, const FrameLayout& layout) {
    auto* frame = new QWidget(panel);
    frame->setObjectName(layout.name);
    frame->setAutoFillBackground(true);
    frame->setGeometry(panel->contentsRect());

    auto* button = new QPushButton(QStringLiteral("Button1"), frame);
    button->setObjectName(QStringLiteral("Button1"));
    button->setAutoDefault(false);
    button->setGeometry(QRect(layout.button, QSize(ButtonWidth, ButtonHeight)));

    auto* memo = new QPlainTextEdit(layout.name, frame);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    memo->setTabChangesFocus(true);
    memo->setGeometry(QRect(layout.memo, QSize(MemoWidth, MemoHeight)));

    const int extent = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto* vertical = new QScrollBar(Qt::Vertical, frame);
    vertical->setGeometry(frame->width() - extent, 0, extent, frame->height());
    vertical->setRange(0, std::max(0, layout.content_height - frame->height()));
    vertical->setPageStep(frame->height());
    auto* horizontal = new QScrollBar(Qt::Horizontal, frame);
    horizontal->hide();
    return frame;
}

// As a hand-written program sets its one font: for the whole application, before any widget
// exists, so that every widget and every text document starts out with it.
void UseDesignFont() {
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) {
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    new FirstPaintMarker(application);
    UseDesignFont();

    QWidget window;
    window.setObjectName(QStringLiteral("MainForm"));
    window.setWindowTitle(QStringLiteral("MainForm"));
    window.move(0, 0);
    window.resize(490, 379);

    auto* panel1 = new Panel(&window, QStringLiteral("Panel1"), {0, 0, 490, 41});
    new Panel(&window, QStringLiteral("Panel2"), {0, 41, 490, 41});
    auto* panel3 = new Panel(&window, QStringLiteral("Panel3"), {0, 82, 490, 297});

    const FrameLayout frames[] = {
        {QStringLiteral("Frame1"), {263, 231}, {24, 207}, 400},
        {QStringLiteral("Frame2"), {285, 72}, {159, 143}, 336},
        {QStringLiteral("Frame3"), {280, 189}, {-46, 191}, 384},
    };
    std::vector<QWidget*> frame_widgets;
    for (const FrameLayout& layout : frames) frame_widgets.push_back(MakeFrame(panel3, layout));

    const int selector_lefts[] = {24, 104, 185};
    for (std::size_t i = 0; i < std::size(selector_lefts); ++i) {
        const QString caption = QStringLiteral("Button%1").arg(i + 1);
        auto* selector = new QPushButton(caption, panel1);
        selector->setObjectName(caption);
        selector->setAutoDefault(false);
        selector->setGeometry(selector_lefts[i], 8, ButtonWidth, ButtonHeight);
        QObject::connect(selector, &QPushButton::clicked, [&frame_widgets, i] {
            for (std::size_t shown = 0; shown < frame_widgets.size(); ++shown) frame_widgets[shown]->setVisible(shown == i);
        });
        if (i == 0) selector->setFocus();
    }
    for (std::size_t i = 1; i < frame_widgets.size(); ++i) frame_widgets[i]->hide();

    window.show();
    // As framehost's main window does when shown: it becomes the active window, so that the
    // keyboard reaches it even without a window manager, and Button1 draws its focus frame.
    window.activateWindow();
    return application.exec();
}
