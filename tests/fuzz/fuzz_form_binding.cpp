// Fuzz entry: arbitrary bytes as a binary description, read into a window that has the real
// Qt peers (on Qt's offscreen platform), which is then shown, laid out at a few sizes and
// painted at each; then the user's events that the input's prefix asks for (binding_input.h)
// go to it, and it is painted again. What a description stores and what a user does thus
// reach the binding, and through it Qt.
// The root stands in for whatever class the description names (a frame for a frame's, a
// panel for a panel's, else the window itself), so that the program's own descriptions read
// whole; in the lenient mode it is read as a viewer reads (stand-ins for the classes the layer
// lacks, nothing fatal). Between inputs Qt returns to its start state (qt_session.h), so that libFuzzer's
// per-input leak check stays meaningful.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>

#include "binding_input.h"
#include "qt_session.h"
#include "reader_sandbox.h"
#include "user_events.h"
#include "vcl/exception.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/name_rules.h"
#include "vcl/qt_platform.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && vcl::SameTextAscii(text.substr(0, prefix.size()), prefix);
}

// Every shown window painted, each widget's paint handler run, into one canvas for the whole
// run: a fresh pixmap for every paint (what grab() makes) cost more than the painting, in
// allocation and in first touches of its pages. Widgets beyond the small canvas are painted
// all the same, clipped, which costs little.
void PaintEveryWindow() {
    static QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->render(&canvas);
}

// The window's widget: the one top-level widget that a peer made.
QWidget* WindowWidget() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->property("framehost.peer").toBool()) return window;
    return nullptr;
}

// What the user does to a window: sizes it (the design's size, the smallest, a wide and a tall
// strip) and looks at it.
constexpr struct {
    int width, height;
} Sizes[] = {{490, 379}, {1, 1}, {900, 60}, {60, 700}};

// The window that hosts what the description stores: the window itself for a form's, else a
// frame or a panel inside a plain window.
struct THostedRoot {
    std::unique_ptr<vcl::TForm> Window;
    vcl::TComponent* Root;
};

THostedRoot HostFor(std::string_view stored_class) {
    THostedRoot host{std::make_unique<vcl::TForm>(nullptr, 0), nullptr};
    host.Root = host.Window.get();
    vcl::TWinControl* inner = nullptr;
    if (StartsWith(stored_class, "TFrame"))
        inner = new vcl::TFrame(host.Window.get());
    else if (StartsWith(stored_class, "TPanel"))
        inner = new vcl::TPanel(host.Window.get());
    if (inner) {
        inner->SetParent(host.Window.get());
        host.Root = inner;
    }
    return host;
}

// Reads the description into the hosted root the way the input's mode asks.
void ReadAsTheModeAsks(vcl::TComponent& root, const vcl::FormObject& tree, fuzz::TBindingMode mode) {
    switch (mode) {
    case fuzz::TBindingMode::Strict:
        fuzz::ReadInto(root, tree, vcl::TFormSource::Binary, {.RootStandsIn = true});
        return;
    case fuzz::TBindingMode::Lenient: fuzz::ReadLenientlyInto(root, tree, vcl::TFormSource::Binary); return;
    }
}

void ShowAndUse(vcl::TForm& window, const fuzz::TBindingInput& input) {
    try {
        window.Show();
        // A window the platform never shows is never activated by it either; the user's
        // window has the keyboard, so this one is made the active window by hand.
        if (QWidget* widget = WindowWidget()) QApplication::setActiveWindow(widget);
        QApplication::processEvents();
        for (const auto& size : Sizes) {
            window.SetBounds(window.Left(), window.Top(), size.width, size.height);
            PaintEveryWindow();
        }
        if (input.Events.empty()) return;
        window.SetBounds(window.Left(), window.Top(), Sizes[0].width, Sizes[0].height);
        QWidget* widget = WindowWidget();
        if (!widget) return;
        for (const fuzz::TUserEvent& event : input.Events) fuzz::SendUserEvent(*widget, event);
        QApplication::processEvents();
        PaintEveryWindow();
    } catch (...) {
        fuzz::Fault("showing, sizing, using or painting a window raised");
    }
}

}  // namespace

// fontconfig keeps what Qt's font database asks of it (the first time a font is looked for,
// which may be during any input) until the process ends; LeakSanitizer reads it as lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TBindingInput input = fuzz::SplitBindingInput(std::span(data, size));
    vcl::FormObject tree;
    try {
        tree = vcl::ReadBinaryForm(input.Stream, "fuzz");
    } catch (const vcl::EReadError&) {
        return 0;
    }
    fuzz::NeedQtSession();
    {
        THostedRoot host = HostFor(tree.ClassName);
        ReadAsTheModeAsks(*host.Root, tree, input.Mode);
        ShowAndUse(*host.Window, input);
    }
    fuzz::ReturnToStartState();
    return 0;
}
