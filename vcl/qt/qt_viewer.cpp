// The viewer's needs of Qt: the offscreen display, a form's picture, the status line over its
// window, and the watch that tells when a description file changed.
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QKeySequence>
#include <QSet>
#include <QShortcut>
#include <QTextLayout>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

#include "desktop_id.h"
#include "dispatch.h"
#include "picture_display.h"
#include "qt_convert.h"
#include "png_encoder.h"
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

// A form's picture has few colours, the controls' and the shades of their text's edges: with a
// palette the file is about half as large, and a third of the bytes to compress. The same pixels either way; a
// picture of more than 256 colours stays as it is.
QImage WithPalette(const QImage& grabbed) {
    const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette;
    QHash<QRgb, uchar> index_of;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* indexes = indexed.scanLine(y);
        QRgb last = 0;
        uchar last_index = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Runs of one colour are most of a form: one look-up each.
            if (x == 0 || pixels[x] != last) {
                last = pixels[x];
                const auto known = index_of.constFind(last);
                if (known != index_of.cend()) {
                    last_index = *known;
                } else {
                    if (palette.size() == 256) return image;
                    last_index = static_cast<uchar>(palette.size());
                    index_of.insert(last, last_index);
                    palette.push_back(last);
                }
            }
            indexes[x] = last_index;
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

}  // namespace

namespace qt {

namespace {
bool picture_display = false;
}  // namespace

void ChoosePictureDisplay() noexcept { picture_display = true; }

QSize PictureWindowLimit() noexcept { return picture_display ? QSize(LargestPicture, LargestPicture) : QSize(); }

}  // namespace qt

void UseOffscreenDisplay() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qt::ChoosePictureDisplay();
}

std::string RenderToPng(TCustomForm& form) {
    QWidget& window = WindowOf(form);
    const QSize size(std::clamp(form.ClientWidth(), 1, LargestPicture),
                     std::clamp(form.ClientHeight(), 1, LargestPicture));
    // The window may be held to its desktop; the picture shows the form's whole client size.
    if (window.size() != size) window.resize(size);
    return qt::EncodePng(WithPalette(window.grab(QRect(QPoint(0, 0), size)).toImage()));
}

void PresentAsViewer() {
    QGuiApplication::setDesktopFileName(qt::ToQString(qt::ViewerDesktopId));
    QCoreApplication::setApplicationName(qt::ToQString(qt::ViewerDesktopId));
}

void CloseOnViewerKeys(TCustomForm& form) {
    QWidget& window = WindowOf(form);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)}) {
        // Qt's child: it goes with the window. Held down, the key closes once.
        auto* shortcut = new QShortcut(keys, &window, &window, &QWidget::close, Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
    }
}

namespace {

// What Qt draws for the one character: a glyph of 0 is the font's box for "none".
bool HasGlyph(const QString& character, const QFont& font) {
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    return std::all_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return !glyphs.isEmpty() && !glyphs.contains(0);
    });
}

}  // namespace

std::string CharactersWithoutGlyphs(std::string_view text, const TFont& font) {
    const QFont resolved = qt::ToQFont(font);
    QString missing;
    QSet<char32_t> seen;
    for (const char32_t code : qt::ToQString(text).toUcs4()) {
        // Line breaks, tabs and spaces are laid out, not drawn.
        if (code < 0x80 || seen.contains(code)) continue;
        seen.insert(code);
        const QString character = QString::fromUcs4(&code, 1);
        if (QChar::isSpace(code) || QChar::category(code) == QChar::Other_Control) continue;
        if (!HasGlyph(character, resolved)) missing += character;
    }
    return missing.toStdString();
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

// Qt's watcher notifies from inside its own loop over what the kernel reported; a reload there
// may end this watch, and with it that loop's object. So each notification is queued to this
// object, which drops what is still queued when it goes, and `changed` runs from the loop.
class TFileWatch::TWatcher final : public QObject {
public:
    explicit TWatcher(std::function<void()> changed) : changed_(std::move(changed)) {
        connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Check(); }, Qt::QueuedConnection);
        // A rename over a file drops it from the watch; its folder still sees it come back.
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Check(); },
                Qt::QueuedConnection);
    }

    void Watch(const std::vector<std::string>& paths) {
        std::vector<WatchedFile> files;
        for (const std::string& path : paths) {
            const QString absolute = QFileInfo(qt::ToQString(path)).absoluteFilePath();
            const auto known = std::find_if(files_.begin(), files_.end(),
                                            [&](const WatchedFile& file) { return file.Path == absolute; });
            files.push_back(known != files_.end() ? *known : WatchedFile{absolute, Digest(absolute)});
        }
        files_ = std::move(files);
        QStringList wanted;
        for (const WatchedFile& file : files_) {
            wanted << file.Path << QFileInfo(file.Path).absolutePath();
        }
        wanted.removeDuplicates();
        QStringList unwanted;
        for (const QString& path : watcher_.files() + watcher_.directories())
            if (!wanted.contains(path)) unwanted << path;
        if (!unwanted.isEmpty()) watcher_.removePaths(unwanted);
        Arm();
    }

private:
    struct WatchedFile {
        QString Path;
        QByteArray Contents;  // a digest of them; empty while the file has not been there
    };

    // Tells whether the contents changed, nothing more: the size and a 64-bit hash, cheap next
    // to reading the description (a cryptographic hash of a large one cost more than parsing and
    // showing it). Read, not mapped: an editor may truncate the file while it is looked at.
    static QByteArray Digest(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        constexpr qint64 LargestChunk = qint64{1} << 20;
        QByteArray chunk(std::clamp(file.size(), qint64{4096}, LargestChunk), Qt::Uninitialized);
        std::uint64_t length = 0;
        std::size_t hash = 0x9E3779B97F4A7C15u;  // each chunk's hash seeds the next one's
        for (qint64 got; (got = file.read(chunk.data(), chunk.size())) > 0;) {
            hash = qHashBits(chunk.constData(), static_cast<std::size_t>(got), hash);
            length += static_cast<std::uint64_t>(got);
        }
        const std::uint64_t digest[] = {length, hash};
        return QByteArray(reinterpret_cast<const char*>(digest), sizeof digest);
    }

    // Each file that is there is watched, and each folder; a replaced file is watched anew.
    void Arm() {
        const QStringList watched = watcher_.files() + watcher_.directories();
        QStringList missing;
        for (const WatchedFile& file : files_) {
            const QString folder = QFileInfo(file.Path).absolutePath();
            if (!watched.contains(folder) && !missing.contains(folder)) missing << folder;
            if (!watched.contains(file.Path) && QFileInfo::exists(file.Path)) missing << file.Path;
        }
        if (!missing.isEmpty()) watcher_.addPaths(missing);
    }

    void Check() {
        Arm();
        bool changed = false;
        for (WatchedFile& file : files_) {
            // A file that is gone keeps what it held: it counts once it is back with other contents.
            if (!QFileInfo::exists(file.Path)) continue;
            QByteArray contents = Digest(file.Path);
            if (contents.isEmpty() || contents == file.Contents) continue;
            file.Contents = std::move(contents);
            changed = true;
        }
        if (!changed) return;
        // `changed` may end this watch, and with it changed_: it runs from a copy.
        const std::function<void()> notify = changed_;
        qt::Dispatch(notify);
    }

    std::function<void()> changed_;
    std::vector<WatchedFile> files_;
    QFileSystemWatcher watcher_;
};

TFileWatch::TFileWatch(std::function<void()> changed) : watcher_(std::make_unique<TWatcher>(std::move(changed))) {}

TFileWatch::~TFileWatch() = default;

void TFileWatch::Watch(const std::vector<std::string>& paths) { watcher_->Watch(paths); }

}  // namespace vcl
