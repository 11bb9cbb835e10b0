// Fuzz entry: arbitrary bytes as a binary description, read into a window that has the real
// Qt peers (on Qt's offscreen platform), which is then shown, laid out at a few sizes and
// painted at each. What a description stores thus reaches the binding, and through it Qt.
// The root stands in for whatever class the description names (a frame for a frame's, a
// panel for a panel's, else the window itself), so that the program's own descriptions read
// whole. Each input is read twice: as the program reads, and as a viewer does (stand-ins for
// the classes the layer lacks, nothing fatal).
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "reader_sandbox.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/name_rules.h"
#include "vcl/qt_platform.h"

namespace {

// The display binding for the whole run, made at the first input.
void NeedDisplay() {
    static const bool ready = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Reachable until exit, never torn down: Qt's application object outlives every input.
        static vcl::TPlatform* const platform = vcl::CreatePlatform("framehost-fuzz").release();
        static const vcl::TScopedPeerFactory peers(&platform->Peers());
        return true;
    }();
    (void)ready;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && vcl::SameTextAscii(text.substr(0, prefix.size()), prefix);
}

void PaintEveryWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->grab().isNull() && !window->size().isEmpty())
            fuzz::Fault("a shown window could not be painted");
}

// What the user does to a window: sizes it (the design's size, the smallest, a wide and a tall
// strip) and looks at it.
constexpr struct {
    int width, height;
} Sizes[] = {{490, 379}, {1, 1}, {900, 60}, {60, 700}};

}  // namespace

// fontconfig keeps what Qt's font database asks of it (the first time a font is looked for,
// which may be during any input) until the process ends; LeakSanitizer reads it as lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vcl::FormObject tree;
    try {
        tree = vcl::ReadBinaryForm(std::span(data, size), "fuzz");
    } catch (const vcl::EReadError&) {
        return 0;
    }
    NeedDisplay();
    for (const bool lenient : {false, true}) {
        auto window = std::make_unique<vcl::TForm>(nullptr, 0);
        vcl::TComponent* root = window.get();
        if (StartsWith(tree.ClassName, "TFrame") || StartsWith(tree.ClassName, "TPanel")) {
            vcl::TWinControl* inner = nullptr;
            if (StartsWith(tree.ClassName, "TFrame"))
                inner = new vcl::TFrame(window.get());
            else
                inner = new vcl::TPanel(window.get());
            inner->SetParent(window.get());
            root = inner;
        }
        if (!lenient) {
            fuzz::ReadInto(*root, tree, vcl::TFormSource::Binary, {.RootStandsIn = true});
        } else {
            fuzz::ReadLenientlyInto(*root, tree, vcl::TFormSource::Binary);
        }
        try {
            window->Show();
            QApplication::processEvents();
            for (const auto& size : Sizes) {
                window->SetBounds(window->Left(), window->Top(), size.width, size.height);
                PaintEveryWindow();
            }
        } catch (...) {
            fuzz::Fault("showing, sizing or painting a window raised");
        }
    }
    // The peers went with the window; what Qt deletes later goes now, not at the next input.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return 0;
}
