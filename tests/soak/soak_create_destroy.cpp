// The main form made the way the entry routine makes it, shown with every frame's widgets,
// then destroyed the way the shutdown destroys it, over and over in one process. Nothing of
// a form outlives it: no window is left behind, and memory in use stays within 1 MiB (under
// the sanitizers, the leak check at exit looks at every block besides).
//   soak_create_destroy [--count=N]    N forms, 1000 unless given
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QtTest/QTest>

#include <algorithm>
#include <string>

#include "harness.h"
#include "soak.h"
#include "uMainForm.h"
#include "vcl/application.h"

namespace {

constexpr long WarmUpForms = 50;
constexpr std::size_t GrowthBound = soak::MiB;


// One form's life; "" when it went as it should.
std::string CreateShowAndDestroy() {
    vcl::Application->CreateForm(&MainForm);
    if (vcl::Application->MainForm() != MainForm) return "the new form is not the main form";
    MainForm->Show();
    QWidget* window = app_test::FindWidget("MainForm");
    if (!window) return "the form has no window";
    if (!QTest::qWaitForWindowExposed(window, app_test::MillisecondsLeft()))
        return std::string("waited for the window to be exposed; saw it ") + (window->isVisible() ? "visible but not exposed" : "hidden");
    for (const char* button : {"Button2", "Button3", "Button1"}) {
        app_test::Click(std::string("MainForm/Panel1/") + button);
        QCoreApplication::processEvents();
    }
    delete MainForm;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (vcl::Application->MainForm()) return "the application still holds the destroyed form";
    if (app_test::FindWidget("MainForm")) return "the window outlived its form";
    return {};
}

TEST(Soak, CreateAndDestroyTheMainForm) {
    const long forms = soak::Count(1000);
    app_test::ProgramRun run;
    // Qt's style keeps what it draws with each new palette in QPixmapCache, up to the cache's
    // limit (10 MiB), and emptying the cache leaves part of its bookkeeping behind: a window
    // on plain Qt with a palette of its own grows the heap by about 0.65 KiB each time. With
    // the cache off, what remains is the program's.
    QPixmapCache::setCacheLimit(0);
    const int top_level_before = static_cast<int>(QApplication::topLevelWidgets().size());
    long broken = 0;
    auto cycle = [&](long n) {
        if (const std::string problem = CreateShowAndDestroy(); !problem.empty() && ++broken <= 5)
            ADD_FAILURE() << "form " << n << ": " << problem;
    };
    for (long n = 0; n < WarmUpForms; ++n) cycle(n);
    const std::size_t heap_before = soak::HeapInUse();
    QElapsedTimer timer;
    timer.start();
    long done = 0;
    for (; done < forms && broken == 0 && soak::WithinDeadline(done, forms); ++done) cycle(WarmUpForms + done);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / static_cast<double>(std::max(done, 1L));
    const auto growth = static_cast<double>(soak::HeapInUse()) - static_cast<double>(heap_before);

    soak::Report("create_destroy", std::to_string(done) + " forms after " + std::to_string(WarmUpForms) +
                                       " warm-up: heap in use " + soak::MebiBytes(growth) + ", " + std::to_string(ms) +
                                       " ms a form");
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), top_level_before) << "windows were left behind";
    EXPECT_LT(growth, static_cast<double>(GrowthBound)) << "memory in use grew with each form";
}

}  // namespace
