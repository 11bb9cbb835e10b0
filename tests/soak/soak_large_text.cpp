// Ten megabytes pasted into Frame1's memo through the clipboard, then Frame1 switched away
// and back again and again: the text stays whole (by hash, in the editor and through the
// model), the window still answers, and clearing the memo gives the memory back.
//   soak_large_text [--count=N]    N round trips away and back, 1000 unless given
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "soak.h"
#include "uFrame1.h"

namespace {

constexpr std::size_t PastedBytes = 10'000'000;
constexpr std::size_t ReturnBound = soak::MiB;

// FNV-1a over the bytes: each byte is xored in and then multiplied. Order matters, so a reordered
// or truncated text hashes differently.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// Lines of mixed length with some text beyond ASCII, the way a log or a listing looks.
std::string LargeText() {
    std::string text;
    // The loop stops only after the size passes PastedBytes, and one line adds at most about 130
    // bytes: "line N: ", up to 96 letters and the multi-byte phrase. So 200 extra bytes keep the
    // reserve from reallocating.
    text.reserve(PastedBytes + 200);
    for (std::size_t line = 0; text.size() < PastedBytes; ++line) {
        text += '\n';
        text += "line " + std::to_string(line) + ": ";
        // Line n gets n % 97 copies of one letter, so lengths run from 0 to 96 and the letter
        // cycles through a to z.
        text.append(line % 97, static_cast<char>('a' + line % 26));
        if (line % 5 == 0) text += " grüße, ĳ, 東京";
    }
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // With an even count the upper of the two middle values is taken; an empty list gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

TEST(Soak, LargeTextInAMemo) {
    const long round_trips = soak::Count(1000);
    app_test::ProgramRun run;
    // An ASSERT failing inside this lambda returns only from the lambda, not from the test.
    const int status = run.WinMain([&] {
        auto* memo = qobject_cast<QPlainTextEdit*>(&app_test::WidgetAt("MainForm/Panel3/Frame1/Memo1"));
        ASSERT_NE(memo, nullptr);
        QWidget& away = app_test::WidgetAt("MainForm/Panel1/Button2");
        QWidget& back = app_test::WidgetAt("MainForm/Panel1/Button1");
        QWidget& frame1 = app_test::WidgetAt("MainForm/Panel3/Frame1");
        auto round_trip = [&] {
            QTest::mouseClick(&away, Qt::LeftButton);
            QCoreApplication::processEvents();
            QTest::mouseClick(&back, Qt::LeftButton);
            QCoreApplication::processEvents();
        };
        // Heap is measured only after these warm-ups, so first-time allocations for the other
        // frame are not counted as the text's cost.
        for (int i = 0; i < 20; ++i) round_trip();  // Frame2's widgets and the caches settle
        const std::size_t heap_before = soak::HeapInUse();

        std::uint64_t expected_hash = 0;
        {
            // The test's own 10 MB copy lives only in this block and is freed before any later
            // heap reading.
            const std::string pasted = LargeText();
            // The memo is expected to already hold "Frame1"; Ctrl+End puts the paste after it, so
            // the expected text is that prefix followed by the paste.
            expected_hash = Fnv1a("Frame1" + pasted);
            QApplication::clipboard()->setText(QString::fromStdString(pasted));
        }
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QElapsedTimer paste_timer;
        paste_timer.start();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const double paste_ms = static_cast<double>(paste_timer.nsecsElapsed()) / 1e6;
        // The clipboard's copy is the test's, not the program's.
        QApplication::clipboard()->clear();
        // ASSERT stops the lambda here, since nothing after it means anything if the paste arrived
        // short.
        ASSERT_EQ(Fnv1a(memo->toPlainText().toStdString()), expected_hash) << "the paste arrived whole";
        const std::size_t heap_with_text = soak::HeapInUse();

        std::vector<double> switch_ms;
        switch_ms.reserve(static_cast<std::size_t>(round_trips));
        for (long n = 0; n < round_trips && soak::WithinDeadline(n, round_trips); ++n) {
            QElapsedTimer timer;
            timer.start();
            round_trip();
            // Dividing the nanoseconds by 2e6 gives milliseconds per switch, because one round
            // trip is two switches.
            switch_ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 2e6);
            // The first round trip that leaves Frame1 hidden ends the loop, so only one failure is
            // reported.
            if (!frame1.isVisible()) {
                ADD_FAILURE() << "Frame1 is not back after round trip " << n;
                break;
            }
        }
        EXPECT_EQ(Fnv1a(memo->toPlainText().toStdString()), expected_hash) << "the editor kept the text";
        // The same hash from the model's Text shows the editor and the model agree on every byte.
        EXPECT_EQ(Fnv1a(Frame1->Memo1->Text()), expected_hash) << "the model reads the same text";

        // Still answering: a posted event comes through, and the other selectors work.
        bool answered = false;
        QElapsedTimer answer_timer;
        answer_timer.start();
        // A queued call runs only when the event loop delivers it, so `answered` turning true
        // proves the loop is still moving.
        QMetaObject::invokeMethod(qApp, [&answered] { answered = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        const double answer_ms = static_cast<double>(answer_timer.nsecsElapsed()) / 1e6;
        EXPECT_TRUE(answered);
        app_test::Click("MainForm/Panel1/Button3");
        EXPECT_TRUE(app_test::WidgetAt("MainForm/Panel3/Frame3").isVisible());
        EXPECT_FALSE(frame1.isVisible());
        app_test::Click("MainForm/Panel1/Button1");

        // The memo is cleared through the model, so the Qt editor emptying afterwards also shows
        // the model reaching the widget.
        Frame1->Memo1->Lines()->Clear();
        QCoreApplication::processEvents();
        EXPECT_TRUE(memo->toPlainText().isEmpty());
        // Measured against the reading taken before the paste, so this shows how much of the
        // roughly 10 MB the program kept.
        const auto left_over = static_cast<double>(soak::HeapInUse()) - static_cast<double>(heap_before);

        char times[160];
        // An empty list reports 0 as the worst time rather than dereferencing an empty range.
        std::snprintf(times, sizeof times, "paste %.0f ms, a switch %.3f ms median, %.3f ms worst, answer %.3f ms",
                      paste_ms, Median(switch_ms), switch_ms.empty() ? 0 : *std::max_element(switch_ms.begin(), switch_ms.end()),
                      answer_ms);
        soak::Report("large_text", std::to_string(PastedBytes) + " bytes pasted, " + std::to_string(switch_ms.size()) +
                                       " round trips: " + times + "; heap with the text " +
                                       soak::MebiBytes(static_cast<double>(heap_with_text) - static_cast<double>(heap_before)) +
                                       ", after clearing " + soak::MebiBytes(left_over));
        EXPECT_LT(left_over, static_cast<double>(ReturnBound)) << "clearing the memo did not give the memory back";
    });
    EXPECT_EQ(status, 0);
    // Any error box the program raised during the run fails the test even if every check above
    // passed.
    EXPECT_TRUE(run.ErrorBoxes().empty());
}

}  // namespace
