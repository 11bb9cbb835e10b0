// The main window resized to random sizes from 1x1 to 4000x3000 (seeded), each after a
// random scroll: after every size the shown frame's scroll bars follow the scrolling rules,
// its controls sit where the position puts them, and the Qt bars show the model's state.
// Memory in use is the same at the first size again afterwards.
//   soak_resizing [--count=N]    N sizes, 10000 unless given
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QtTest/QTest>

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "harness.h"
#include "soak.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

namespace {

constexpr std::size_t GrowthBound = soak::MiB;
// Painting at up to 4000x3000 is what costs; the model and the bars are checked every time.
constexpr long PaintEvery = 50;

// A frame's controls as its description places them, and what they span.
struct FrameDesign {
    const char* name;
    vcl::TFrame* (*model)();
    QPoint button;
    QPoint memo;
    QSize content;  // right-most right edge, lowest bottom edge
};

const std::array<FrameDesign, 3> Designs{{
    {"Frame1", []() -> vcl::TFrame* { return Frame1; }, {263, 231}, {24, 207}, {338, 400}},
    {"Frame2", []() -> vcl::TFrame* { return Frame2; }, {285, 72}, {159, 143}, {376, 336}},
    {"Frame3", []() -> vcl::TFrame* { return Frame3; }, {280, 189}, {-46, 191}, {355, 384}},
}};

QScrollBar* BarOf(const QWidget& frame, Qt::Orientation orientation) {
    for (QScrollBar* bar : frame.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == orientation) return bar;
    return nullptr;
}

// What breaks the rules for `design`'s frame at its present size, or "" when nothing does.
std::string BrokenRules(const FrameDesign& design) {
    std::ostringstream broken;
    const vcl::TFrame& frame = *design.model();
    const QWidget& widget = app_test::WidgetAt(std::string("MainForm/Panel3/") + design.name);
    const int width = frame.Width(), height = frame.Height(), extent = vcl::ScrollBarExtent();
    if (widget.size() != QSize(width, height)) broken << " widget size differs from the model's;";

    // A bar shows where the content does not fit, and where it would not fit beside the
    // other direction's bar.
    const int content_width = design.content.width(), content_height = design.content.height();
    const bool horizontal = content_width > width || (content_height > height && content_width > width - extent);
    const bool vertical = content_height > height || (horizontal && content_height > height - extent);
    struct Direction {
        const char* name;
        const vcl::TScrollBarState& state;
        bool visible;
        int range;
        int page;
        Qt::Orientation orientation;
    };
    const Direction directions[] = {
        {"horizontal", frame.HorzScrollBar(), horizontal, content_width, std::max(0, width - (vertical ? extent : 0)),
         Qt::Horizontal},
        {"vertical", frame.VertScrollBar(), vertical, content_height, std::max(0, height - (horizontal ? extent : 0)),
         Qt::Vertical},
    };
    for (const Direction& d : directions) {
        const int max_position = std::max(0, d.range - d.page);
        if (d.state.Visible != d.visible) broken << " " << d.name << " bar shows: " << d.state.Visible << ";";
        if (d.state.Range != d.range) broken << " " << d.name << " range " << d.state.Range << ";";
        if (d.state.Page != d.page) broken << " " << d.name << " page " << d.state.Page << ";";
        if (d.state.Position < 0 || d.state.Position > max_position)
            broken << " " << d.name << " position " << d.state.Position << " outside 0.." << max_position << ";";
        const QScrollBar* bar = BarOf(widget, d.orientation);
        if (!bar || bar->isVisible() != d.state.Visible || bar->maximum() != d.state.MaxPosition() ||
            bar->value() != d.state.Position || (d.state.Visible && bar->pageStep() != std::max(1, d.state.Page)))
            broken << " the " << d.name << " Qt bar differs from the model;";
    }

    // Scrolling moves the controls together, by the positions.
    const QPoint scrolled(frame.HorzScrollBar().Position, frame.VertScrollBar().Position);
    for (const auto& [name, design_place] : {std::pair{"Button1", design.button}, std::pair{"Memo1", design.memo}}) {
        const auto* control = dynamic_cast<const vcl::TControl*>(frame.FindComponent(name));
        const QWidget* control_widget = app_test::FindWidget(std::string("MainForm/Panel3/") + design.name + "/" + name);
        const QPoint expected = design_place - scrolled;
        if (!control || QPoint(control->Left(), control->Top()) != expected) broken << " " << name << " misplaced in the model;";
        if (!control_widget || control_widget->pos() != expected) broken << " " << name << " misplaced on screen;";
    }
    return broken.str();
}

TEST(Soak, Resizing) {
    const long sizes = soak::Count(10000);
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        QWidget& window = app_test::WidgetAt("MainForm");
        const QSize first_size = window.size();
        for (int i = 1; i <= 3; ++i) app_test::Click("MainForm/Panel1/Button" + std::to_string(i));
        app_test::Click("MainForm/Panel1/Button1");
        auto settle_at_first_size = [&] {
            window.resize(first_size);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        settle_at_first_size();
        const std::size_t heap_before = soak::HeapInUse();

        std::mt19937 random(4000u * 3000u);
        std::uniform_int_distribution<int> width_of(1, 4000), height_of(1, 3000), permille(0, 1000);
        long broken = 0;
        std::size_t shown = 0;
        long n = 0;
        for (; n < sizes && broken < 5 && soak::WithinDeadline(n, sizes); ++n) {
            if (n % 25 == 0) {
                shown = static_cast<std::size_t>(n / 25) % Designs.size();
                app_test::Click("MainForm/Panel1/Button" + std::to_string(shown + 1));
            }
            // A scroll the way the user makes it, somewhere along each bar that shows.
            const QWidget& frame_widget = app_test::WidgetAt(std::string("MainForm/Panel3/") + Designs[shown].name);
            for (QScrollBar* bar : {BarOf(frame_widget, Qt::Horizontal), BarOf(frame_widget, Qt::Vertical)})
                if (bar && bar->isVisible()) bar->setValue(bar->maximum() * permille(random) / 1000);

            const QSize size(width_of(random), height_of(random));
            window.resize(size);
            if (n % PaintEvery == 0) QCoreApplication::processEvents();

            std::string problems;
            if (window.size() != size) problems += " the window is not at its new size;";
            if (MainForm->Width() != size.width() || MainForm->Height() != size.height())
                problems += " the form's model size differs;";
            problems += BrokenRules(Designs[shown]);
            if (!problems.empty()) {
                ++broken;
                ADD_FAILURE() << "size " << n << ", " << size.width() << "x" << size.height() << ", "
                              << Designs[shown].name << ":" << problems;
            }
        }
        settle_at_first_size();
        const auto growth = static_cast<double>(soak::HeapInUse()) - static_cast<double>(heap_before);
        soak::Report("resizing", std::to_string(n) + " sizes from 1x1 to 4000x3000: heap in use back at " +
                                     std::to_string(first_size.width()) + "x" + std::to_string(first_size.height()) +
                                     " " + soak::MebiBytes(growth));
        EXPECT_EQ(broken, 0);
        EXPECT_LT(growth, static_cast<double>(GrowthBound)) << "memory in use grew with resizing";
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

}  // namespace
