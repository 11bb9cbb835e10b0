// The buttons on Panel1 switch the frame that Panel3 shows; what the user typed into a frame
// stays there while another one shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "qt_printers.h"
#include "uFrame1.h"

using app_test::Click;
using app_test::FindWidget;
using app_test::WidgetAt;

namespace {

// FrameViews reports the frames in this order, so two of its snapshots compare element by element.
constexpr const char* FrameNames[] = {"Frame1", "Frame2", "Frame3"};
// Panel3's client area, inside its bevel.
const QRect FrameArea{1, 1, 488, 295};

// "Frame2" gives "MainForm/Panel3/Frame2".
std::string FramePath(std::string_view frame) { return "MainForm/Panel3/" + std::string(frame); }

// What the user sees of a frame.
struct FrameView {
    // Stays false when no widget exists at the frame's path; such a view then reads as hidden,
    // with an empty geometry.
    bool has_widget = false;
    bool visible = false;
    QRect geometry;
    std::string memo_text;
    // Compares all four fields, which is how a second click on the same button is shown to change
    // nothing.
    friend bool operator==(const FrameView&, const FrameView&) = default;
    friend std::ostream& operator<<(std::ostream& out, const FrameView& view) {
        if (!view.has_widget) return out << "{no widget}";
        const QRect& g = view.geometry;
        return out << "{" << (view.visible ? "visible" : "hidden") << " at " << g.x() << "," << g.y() << " " << g.width()
                   << "x" << g.height() << ", memo '" << view.memo_text << "'}";
    }
};

// A frame with no widget yet gives the default view; one whose Memo1 widget cannot be found
// reports "(no memo)" as its text.
FrameView ViewOf(std::string_view frame) {
    QWidget* widget = FindWidget(FramePath(frame));
    if (!widget) return {};
    auto* memo = qobject_cast<QPlainTextEdit*>(FindWidget(FramePath(frame) + "/Memo1"));
    return {.has_widget = true,
            .visible = widget->isVisible(),
            .geometry = widget->geometry(),
            .memo_text = memo ? memo->toPlainText().toStdString() : "(no memo)"};
}

std::vector<FrameView> FrameViews() {
    std::vector<FrameView> views;
    for (const char* frame : FrameNames) views.push_back(ViewOf(frame));
    return views;
}

// The frame named must be visible, fill FrameArea and show its own name in its memo; every other
// frame needs only to be hidden, which a frame without a widget also counts as.
void ExpectOnlyShown(std::string_view shown) {
    for (const char* frame : FrameNames) {
        const FrameView view = ViewOf(frame);
        // frame converts to a string_view here, so the names are compared by content rather than
        // by pointer.
        if (frame == shown) {
            EXPECT_TRUE(view.visible) << frame << " " << view;
            EXPECT_EQ(view.geometry, FrameArea) << frame << " fills Panel3's client area";
            EXPECT_EQ(view.memo_text, frame) << "the memo starts with its frame's name";
        } else {
            EXPECT_FALSE(view.visible) << frame << " " << view;
        }
    }
}

TEST(FrameSwitching, EachButtonShowsItsFrameAlone) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        ExpectOnlyShown("Frame1");
        // Frames not yet shown have no widgets at all, not just hidden ones.
        EXPECT_FALSE(ViewOf("Frame2").has_widget) << "a frame gets its widgets when it first shows";
        EXPECT_FALSE(ViewOf("Frame3").has_widget);

        struct Step {
            const char* button;
            const char* frame;
        };
        // The last step returns to Frame1, so each frame gets shown at least once and Frame1 is
        // checked again after being hidden.
        for (const Step step : {Step{"Button2", "Frame2"}, Step{"Button3", "Frame3"}, Step{"Button1", "Frame1"}}) {
            SCOPED_TRACE(step.button);
            const std::string button = std::string("MainForm/Panel1/") + step.button;
            Click(button);
            ExpectOnlyShown(step.frame);
            // A snapshot taken after the first click is compared with one taken after clicking the
            // same button a second time.
            const std::vector<FrameView> views = FrameViews();
            Click(button);
            EXPECT_EQ(FrameViews(), views) << "the same button again changes nothing";
        }
    });
    EXPECT_EQ(status, 0);
}

TEST(FrameSwitching, TypedTextSurvivesShowingAnotherFrame) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        auto* memo = qobject_cast<QPlainTextEdit*>(&WidgetAt("MainForm/Panel3/Frame1/Memo1"));
        ASSERT_NE(memo, nullptr);
        // The memo's top edge is in view; its middle is below the frame's bottom.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        // Focus must be in the memo before the keys are sent, or they would not reach its text.
        ASSERT_EQ(QApplication::focusWidget(), memo);
        // Ctrl+End moves the cursor past "Frame1", so Return starts a new line below it rather
        // than splitting the name.
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "typed by hand");
        ASSERT_EQ(memo->toPlainText().toStdString(), "Frame1\ntyped by hand");

        Click("MainForm/Panel1/Button2");
        // Showing Frame2 hides Frame1 and with it the memo.
        ASSERT_FALSE(memo->isVisible());
        Click("MainForm/Panel1/Button1");

        // The same widget pointer shows Frame1's widgets were kept, not made again, when it showed
        // again.
        EXPECT_EQ(FindWidget("MainForm/Panel3/Frame1/Memo1"), memo) << "hiding a frame keeps its widgets";
        EXPECT_EQ(memo->toPlainText().toStdString(), "Frame1\ntyped by hand");
        // The model's Lines reflect the typed text too, one string per line.
        EXPECT_EQ(Frame1->Memo1->Lines()->Strings(), (std::vector<std::string>{"Frame1", "typed by hand"}));
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
