#include "qt_session.h"

#include <QApplication>
#include <QClipboard>
#include <QPixmapCache>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "reader_sandbox.h"
#include "vcl/application.h"
#include "vcl/exception.h"
#include "vcl/qt_platform.h"

namespace fuzz {

namespace {

class FuzzApplication final : public vcl::TApplication {
public:
    using TApplication::TApplication;

    void HandleException(vcl::TObject*) override {
        try {
            throw;
        } catch (const vcl::Exception& exception) {
            std::fprintf(stderr, "binding fuzz: a handler raised: %s\n", exception.Message().c_str());
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "binding fuzz: a handler raised: %s\n", exception.what());
        } catch (...) {
        }
        Fault("an exception reached the application object");
    }
};

// Qt's warnings (QTest's "event not accepted by receiving widget" for every ignored key) say
// nothing a finding needs and slow the run; a fatal message is Qt's own abort, and a finding.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "binding fuzz: Qt: %s\n", qPrintable(message));
    Fault("Qt gave up");
}

// The run's windows are shown to Qt but not to the platform, and Qt never paints them for the
// screen: it would allocate a backing store the size of the window anew, fill it and paint
// every widget into it at each show, resize and state change, which cost more than all the
// rest of an input. What the windows draw is painted by the target itself (render()) when it
// looks at them. Qt sends a window its Show event before it asks the platform to show it,
// which is when the attribute takes effect; the repaints it asks of itself arrive as update
// requests to the window. Menus and other popups, small and few, are the exception: one kept
// off the platform never saw the keys its own filter watches (the memo's menu's Alt+F4 went
// unreached), so they are shown as before.
class OffScreenWindows final : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow()) return false;
        switch (event->type()) {
        case QEvent::Show:
            if (static_cast<QWidget*>(object)->windowType() != Qt::Popup)
                static_cast<QWidget*>(object)->setAttribute(Qt::WA_DontShowOnScreen);
            return false;
        case QEvent::UpdateRequest: return true;
        default: return false;
        }
    }
};

// Marks the widgets that peers own (as the binding names the property).
bool IsPeerWidget(const QWidget& widget) { return widget.property("framehost.peer").toBool(); }

// The raster engine hands a large fill (a scroll bar's groove, a wide window's background) to
// the global thread pool in pieces. The pool starts a thread whenever it finds none idle, which
// on a busy machine is whenever the last fill's threads have not yet gone back to waiting, and
// lets a thread go after half a minute unused: either way an input may start a thread, whose
// event dispatcher and thread data stay after the input. So every thread the pool may have is
// started now, once, and kept: later inputs find one idle or wait for one, and start none.
void StartEveryPoolThread() {
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int threads = pool.maxThreadCount();
    // Each task holds its thread until all have begun, so no thread can take a second task
    // and the pool has to start one thread for each. The tasks share the semaphores, which
    // thus outlive the last task's release of them.
    struct TGate {
        QSemaphore Begun, Go;
    };
    const auto gate = std::make_shared<TGate>();
    for (int i = 0; i < threads; ++i)
        pool.start([gate] {
            gate->Begun.release();
            gate->Go.acquire();
        });
    gate->Begun.acquire(threads);
    gate->Go.release(threads);
}

// A fill returns once its pieces are painted, while the pool's threads may still be deleting
// the tasks that painted them: the input would end with those allocations outstanding, and the
// next one would free them. The wait is short and cannot block: each task's work is done, and
// what is left is its deletion and the thread's return to the idle list.
void WaitForThePoolToGoIdle() {
    const QThreadPool& pool = *QThreadPool::globalInstance();
    while (pool.activeThreadCount() > 0) QThread::yieldCurrentThread();
}

}  // namespace

void NeedQtSession() {
    static const bool ready = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Reachable until exit, never torn down: Qt's application object outlives every input.
        static vcl::TPlatform* const platform = vcl::CreatePlatform("framehost-fuzz").release();
        static FuzzApplication* const application = new FuzzApplication(*platform, "framehost-fuzz");
        vcl::Application = application;
        qInstallMessageHandler(QuietMessages);
        QCoreApplication::instance()->installEventFilter(new OffScreenWindows);
        // No pixmap cache: the style's keys carry the palette's serial number, new for every
        // input, and emptying the cache leaves each key's name and entry in Qt's table of
        // names (this Qt's QPixmapCache::clear keeps them), a few more on every input. A cache
        // that takes nothing keeps no name either; the style draws the same, without reuse.
        QPixmapCache::setCacheLimit(0);
        StartEveryPoolThread();
        return true;
    }();
    (void)ready;
}

void ReturnToStartState() {
    // What Qt deletes later (a memo's old document, say) goes now, not at the next input.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting one window may delete others (a popup with a parent), so each is watched.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window) continue;
        if (IsPeerWidget(*window)) Fault("a peer's widget outlived its control");
        // Qt's own: a tooltip, a popup. Nothing of the model refers to them.
        delete window.data();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    WaitForThePoolToGoIdle();
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

}  // namespace fuzz
