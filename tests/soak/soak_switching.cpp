// Frame switching for a long time: clicks on the selector buttons, each followed by the
// events it posts (painting among them). After every click exactly the chosen frame shows,
// in the model and on screen; after a warm-up, memory in use stays within 1 MiB.
//   soak_switching [--count=N]    N switches after the warm-up, 100000 unless given
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "harness.h"
#include "soak.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"

namespace {

constexpr long WarmUpSwitches = 1000;
constexpr std::size_t GrowthBound = soak::MiB;

struct Selector {
    QWidget* button = nullptr;
    vcl::TFrame* frame = nullptr;
    QWidget* frame_widget = nullptr;
};

TEST(Soak, FrameSwitching) {
    const long switches = soak::Count(100000);
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        std::array<Selector, 3> selectors{{{nullptr, Frame1}, {nullptr, Frame2}, {nullptr, Frame3}}};
        for (std::size_t i = 0; i < selectors.size(); ++i) {
            const std::string name = std::to_string(i + 1);
            selectors[i].button = &app_test::WidgetAt("MainForm/Panel1/Button" + name);
            app_test::Click("MainForm/Panel1/Button" + name);  // each frame gets its widgets when first shown
            selectors[i].frame_widget = &app_test::WidgetAt("MainForm/Panel3/Frame" + name);
        }

        // Random but seeded, so that the same button twice in a row comes up too.
        std::minstd_rand choose(20261216);
        long broken = 0;
        auto switch_once = [&](long n) {
            const std::size_t chosen = choose() % selectors.size();
            QTest::mouseClick(selectors[chosen].button, Qt::LeftButton);
            QCoreApplication::processEvents();
            int shown_in_model = 0, shown_on_screen = 0;
            for (const Selector& selector : selectors) {
                shown_in_model += selector.frame->Visible();
                shown_on_screen += selector.frame_widget->isVisible();
            }
            const bool right = shown_in_model == 1 && shown_on_screen == 1 && selectors[chosen].frame->Visible() &&
                               selectors[chosen].frame_widget->isVisible();
            // The first few breaks tell the story; a hundred thousand lines would not.
            if (!right && ++broken <= 5)
                ADD_FAILURE() << "switch " << n << " to Frame" << chosen + 1 << ": " << shown_in_model
                              << " frames shown in the model, " << shown_on_screen << " on screen";
        };

        for (long n = 0; n < WarmUpSwitches; ++n) switch_once(n);
        const std::size_t heap_before = soak::HeapInUse();
        const std::size_t resident_before = soak::ResidentBytes();
        QElapsedTimer timer;
        timer.start();
        long done = 0;
        for (; done < switches && broken == 0 && soak::WithinDeadline(done, switches); ++done)
            switch_once(WarmUpSwitches + done);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        const auto growth = static_cast<double>(soak::HeapInUse()) - static_cast<double>(heap_before);
        const auto resident_growth = static_cast<double>(soak::ResidentBytes()) - static_cast<double>(resident_before);

        soak::Report("switching", std::to_string(done) + " switches after " + std::to_string(WarmUpSwitches) +
                                      " warm-up: heap in use " + soak::MebiBytes(growth) + ", resident " +
                                      soak::MebiBytes(resident_growth) + ", " +
                                      std::to_string(seconds * 1e6 / static_cast<double>(std::max(done, 1L))) +
                                      " us a switch with its events");
        EXPECT_EQ(broken, 0);
        EXPECT_LT(growth, static_cast<double>(GrowthBound)) << "memory in use grew with switching";
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

}  // namespace
