// The viewer's needs of Qt: the offscreen display, a form's picture, the status line over its
// window, and the watch that tells when a description file changed.
#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "qt_convert.h"
#include "vcl/custom_form.h"
#include "vcl/qt_viewer.h"
#include "widget_peer.h"

namespace vcl {

namespace {

// Not an identifier, so no component's widget can carry it.
const QString StatusLineName = QStringLiteral("status line");

QWidget& WindowOf(const TCustomForm& form) {
    assert(form.HandleAllocated() && "the form is shown");
    return *qt::PeerOf(form)->Widget();
}

// Keeps itself across the foot of its window, above the controls that the form restacks.
class StatusLine final : public QLabel {
public:
    explicit StatusLine(QWidget& window) : QLabel(&window) {
        setObjectName(StatusLineName);
        setAutoFillBackground(true);
        setMargin(3);
        setTextFormat(Qt::PlainText);
        setPalette(QPalette(QColor(0xFF, 0xFF, 0xE1)));  // the colour of a tool tip: a note, not a control
        window.installEventFilter(this);
    }

    void Place() {
        QWidget& window = *parentWidget();
        const int height = sizeHint().height();
        setGeometry(0, std::max(0, window.height() - height), window.width(), height);
        raise();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded ||
            event->type() == QEvent::ZOrderChange)
            Place();
        return false;
    }
};

}  // namespace

void UseOffscreenDisplay() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }

std::string RenderToPng(TCustomForm& form) {
    QWidget& window = WindowOf(form);
    const QSize size(std::clamp(form.ClientWidth(), 1, LargestPicture),
                     std::clamp(form.ClientHeight(), 1, LargestPicture));
    // The window may be held to its desktop; the picture shows the form's whole client size.
    if (window.size() != size) window.resize(size);
    const QImage image = window.grab(QRect(QPoint(0, 0), size)).toImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

void SetStatusLine(TCustomForm& form, std::string_view text) {
    QWidget& window = WindowOf(form);
    auto* line = window.findChild<StatusLine*>(StatusLineName, Qt::FindDirectChildrenOnly);
    if (text.empty()) {
        delete line;
        return;
    }
    if (!line) line = new StatusLine(window);  // Qt's child: it goes with the window
    line->setText(qt::ToQString(text));
    line->Place();
    line->show();
}

class TFileWatch::TWatcher final : public QObject {
public:
    TWatcher(std::string path, std::function<void()> changed)
        : path_(qt::ToQString(path)), changed_(std::move(changed)), contents_(Contents()) {
        watcher_.addPath(QFileInfo(path_).absolutePath());
        if (QFileInfo::exists(path_)) watcher_.addPath(path_);
        // A rename over the file drops it from the watch; its folder still sees it come back.
        connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Check(); });
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Check(); });
    }

private:
    QByteArray Contents() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Check() {
        if (!QFileInfo::exists(path_)) return;
        if (!watcher_.files().contains(path_)) watcher_.addPath(path_);
        QByteArray contents = Contents();
        if (contents == contents_) return;
        contents_ = std::move(contents);
        changed_();
    }

    QString path_;
    std::function<void()> changed_;
    QByteArray contents_;
    QFileSystemWatcher watcher_;
};

TFileWatch::TFileWatch(std::string path, std::function<void()> changed)
    : watcher_(std::make_unique<TWatcher>(std::move(path), std::move(changed))) {}

TFileWatch::~TFileWatch() = default;

}  // namespace vcl
