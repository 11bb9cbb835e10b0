// Fills Frame1's memo once the main window has painted, then closes the window as its close box
// does. BENCH_MEMO_FILL=paste (the default) pastes what the clipboard holds, as a user does (the
// script has another program own it); BENCH_MEMO_FILL=set sets BENCH_MEMO_MB megabytes of text,
// as code does. At the process's exit it prints the time from the close to the exit and the
// peak resident size:
//   memo_characters=100000001 close_to_exit_ms=812 peak_rss_mib=947
// Linked into a program, it installs itself when the program makes Qt's application object, so
// the program's own main() stays as it is.
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::chrono::steady_clock::time_point closed_at;
long memo_megabytes = 0;
long long memo_characters = 0;

void PrintAtExit() {
    const auto elapsed = std::chrono::steady_clock::now() - closed_at;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memo_characters=%lld close_to_exit_ms=%lld peak_rss_mib=%ld\n", memo_characters,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()),
                usage.ru_maxrss / 1024);
    std::fflush(stdout);
}

// Lines of mixed length, as a log or a listing has them.
QString LargeText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 128);
    for (std::size_t line = 0; text.size() < bytes; ++line) {
        text += "line " + std::to_string(line) + ": ";
        text.append(line % 97, static_cast<char>('a' + line % 26));
        text += '\n';
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* Frame1Memo(QWidget& window) {
    for (QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>(QStringLiteral("Memo1")))
        if (memo->parentWidget() && memo->parentWidget()->objectName() == QLatin1String("Frame1")) return memo;
    return nullptr;
}

class LargeMemoExit final : public QObject {
public:
    explicit LargeMemoExit(QCoreApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (started_ || event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* window = widget ? widget->window() : nullptr;
        if (!window || window->objectName() != QLatin1String("MainForm")) return false;
        started_ = true;
        QTimer::singleShot(0, window, [window] { FillAndClose(*window); });
        return false;
    }

private:
    static void FillAndClose(QWidget& window) {
        auto* memo = static_cast<QPlainTextEdit*>(Frame1Memo(window));
        if (!memo) {
            std::fputs("large memo exit: no Frame1/Memo1 in the main window\n", stderr);
            std::_Exit(3);
        }
        const char* fill = std::getenv("BENCH_MEMO_FILL");
        if (fill && std::string_view(fill) == "set") {
            memo->setPlainText(LargeText(static_cast<std::size_t>(memo_megabytes) * 1'000'000));
        } else {
            memo->setFocus();
            memo->paste();
        }
        memo_characters = memo->document()->characterCount();
        if (memo_characters < 2) {
            std::fputs("large memo exit: the memo is empty after the fill\n", stderr);
            std::_Exit(3);
        }
        std::atexit(PrintAtExit);
        closed_at = std::chrono::steady_clock::now();
        window.close();
    }

    bool started_ = false;
};

void Install() {
    const char* megabytes = std::getenv("BENCH_MEMO_MB");
    memo_megabytes = megabytes ? std::strtol(megabytes, nullptr, 10) : 100;
    new LargeMemoExit(*QCoreApplication::instance());
}

// Qt calls it from inside the application object's constructor.
[[maybe_unused]] const bool installed = (qAddPreRoutine(Install), true);

}  // namespace
