// The platform on Qt: Qt's application object, the peers, the error box, and the start-up
// that turns "no display" into one clear line instead of Qt's abort.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "desktop_id.h"
#include "peers.h"
#include "qt_convert.h"
#include "qt_translation.h"
#include "termination_signals.h"
#include "vcl/qt_platform.h"

namespace vcl::qt {

namespace {

std::string program_name;
std::string first_startup_warning;

// Qt reports a display it cannot open as a fatal message, and then aborts. While Qt starts
// up, its messages are held back; a fatal one ends the process with one line and status 1.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The first complaint names the cause ("could not connect to display :5"); the later
    // ones only say that Qt gave up.
    if (type != QtFatalMsg) {
        if (first_startup_warning.empty()) first_startup_warning = message.toStdString();
        return;
    }
    const char* display = std::getenv("DISPLAY");
    const std::string reason = !display || !*display   ? std::string("DISPLAY is not set")
                               : first_startup_warning.empty() ? message.section('\n', 0, 0).toStdString()
                                                               : first_startup_warning;
    std::fprintf(stderr, "%s: cannot open a display (%s); set DISPLAY to an X server, or QT_QPA_PLATFORM\n",
                 program_name.c_str(), reason.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

class QtPlatform final : public TPlatform {
public:
    explicit QtPlatform(std::string_view program_path) : argument_(program_path) {
        argv_[0] = argument_.data();
        program_name = std::filesystem::path(argument_).filename().string();
        const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
        application_ = std::make_unique<QApplication>(argc_, argv_);
        qInstallMessageHandler(previous);
        // Docks and menus match the window to its desktop entry by this: the Wayland app_id,
        // and the class part of the X11 WM_CLASS.
        QGuiApplication::setDesktopFileName(ToQString(DesktopId));
        QCoreApplication::setApplicationName(ToQString(DesktopId));
        qt_translation_ = InstallQtTranslation();
        termination_signals_ = std::make_unique<TerminationSignals>();
        RegisterDesignFonts();
        // Qt's own parts of a widget start out in the application's font: a memo's text
        // document lays itself out once in it while the editor is made. As the layer's default
        // font, the one a control shows unless its description stores another, it is the font
        // the window shows anyway, and the desktop's is never loaded for nothing. Only the error
        // box keeps the desktop's, as the system's message boxes do.
        desktop_font_ = QApplication::font();
        QGuiApplication::setFont(ToQFont(TFont()));
        SetScrollBarExtent(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }

    void RunMessageLoop() override {
        if (!quit_) QApplication::exec();
    }
    void Quit() override {
        quit_ = true;
        // Not quit(): that first asks every window to close and is dropped when one refuses,
        // and a form's window refuses every close (closing is the model's to decide; the
        // window lives until the form goes).
        QCoreApplication::exit(0);
    }
    void ShowErrorBox(std::string_view caption, std::string_view text) override {
        QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok);
        box.setFont(desktop_font_);
        box.exec();
    }
    void SetApplicationIcon(const TIconImage& icon) override {
        // The decoded pixels are ARGB32's own layout, so each row is copied as it is.
        QImage image(icon.Width, icon.Height, QImage::Format_ARGB32);
        const auto width = static_cast<std::size_t>(icon.Width);
        for (int y = 0; y < icon.Height; ++y)
            std::memcpy(image.scanLine(y), icon.Pixels.data() + static_cast<std::size_t>(y) * width,
                        width * sizeof(std::uint32_t));
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
    }
    TPeerFactory& Peers() override { return peers_; }

private:
    std::string argument_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> qt_translation_;
    QFont desktop_font_;
    std::unique_ptr<TerminationSignals> termination_signals_;
    PeerFactory peers_;
    bool quit_ = false;
};

}  // namespace
}  // namespace vcl::qt

namespace vcl {

std::unique_ptr<TPlatform> CreatePlatform(std::string_view program_path) {
    return std::make_unique<qt::QtPlatform>(program_path);
}

}  // namespace vcl
