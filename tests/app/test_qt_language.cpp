// Qt's own texts under the desktop's language: under a German locale the memo's menu is
// German, and the program's own texts stay as stored; under an Arabic one, whose translation
// is written right to left, the window keeps the stored left-to-right layout. Each test
// runs in a process of its own, switched to its locale before the program starts, as a
// desktop session does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "harness.h"
#include "qt_printers.h"
#include "tool_run.h"

using app_test::WaitUntil;
using app_test::WidgetAt;

namespace {

namespace fs = std::filesystem;

// Why the desktop's language cannot be had here: the locale, or Qt's translation of it, is not
// installed. Otherwise the process now runs under `locale`.
std::optional<std::string> SwitchToLocale(const char* locale, const char* language) {
    if (!std::setlocale(LC_ALL, locale)) return std::string("locale ") + locale + " is not installed";
    std::setlocale(LC_ALL, "C");
    // Before anything of Qt's runs: Qt reads the locale from the environment once a process.
    setenv("LC_ALL", locale, 1);
    setenv("LANG", locale, 1);
    unsetenv("LANGUAGE");
    const QString catalogue =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + QLatin1String(language) + ".qm";
    if (!QFileInfo::exists(catalogue)) return "Qt's translation " + catalogue.toStdString() + " is not installed";
    return std::nullopt;
}

// Set in the process that runs one test of a desktop language alone: the test's full name.
constexpr const char* AloneVariable = "FRAMEHOST_LANGUAGE_TEST_ALONE";

// A test under a desktop language (a fixture for each). Qt reads the locale once a process,
// so a test that follows another in its process would see the earlier test's language: each
// runs in a process of its own, the test binary started again for that test alone, and this
// process reports what it did. scripts/setup installs the locales and Qt's translations;
// scripts/test says it did, and then a missing one fails.
class DesktopLanguage : public testing::Test {
protected:
    // True where the test's body is to run: in its own process, under `locale`.
    bool InProcessOfItsOwn(const char* locale, const char* language) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        if (const char* alone = std::getenv(AloneVariable); alone && alone == name) {
            SwitchOrSkip(locale, language);
            return !IsSkipped() && !HasFatalFailure();
        }
        RunAlone(name);
        return false;
    }

private:
    void SwitchOrSkip(const char* locale, const char* language) {
        const std::optional<std::string> missing = SwitchToLocale(locale, language);
        if (!missing) return;
        if (std::getenv("FRAMEHOST_REQUIRE_LOCALES"))
            FAIL() << *missing << " although scripts/setup should have installed it";
        GTEST_SKIP() << *missing << " here (scripts/setup test installs it)";
    }

    static void RunAlone(const std::string& name) {
        test_support::ToolRunOptions options;
        options.error_stream = test_support::ErrorStream::IntoOutput;
        options.set_environment = {std::string(AloneVariable) + "=" + name};
        const test_support::ToolRun run =
            test_support::RunTool({fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + name}, options);
        if (run.status != 0) {
            ADD_FAILURE() << "the test failed in its own process (exit status " << run.status << "):\n"
                          << run.out << run.err;
        } else if (run.out.find("[  SKIPPED ] " + name) != std::string::npos) {
            GTEST_SKIP() << "skipped in its own process:\n" << run.out;
        } else if (run.out.find("[       OK ] " + name) == std::string::npos) {
            ADD_FAILURE() << "its own process ran no such test:\n" << run.out;
        }
    }
};

class GermanDesktop : public DesktopLanguage {
protected:
    bool InProcessOfItsOwn() { return DesktopLanguage::InProcessOfItsOwn("de_DE.UTF-8", "de"); }
};

class ArabicDesktop : public DesktopLanguage {
protected:
    bool InProcessOfItsOwn() { return DesktopLanguage::InProcessOfItsOwn("ar_EG.UTF-8", "ar"); }
};

// The memo's standard menu, opened as the Menu key does: its Undo item's text.
std::string UndoItemOfTheMemosMenu() {
    auto& editor = static_cast<QPlainTextEdit&>(WidgetAt("MainForm/Panel3/Frame1/Memo1"));
    editor.setFocus(Qt::MouseFocusReason);
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, editor.rect().center(),
                               editor.mapToGlobal(editor.rect().center()));
    QApplication::sendEvent(&editor, &menu_key);
    QMenu* menu = nullptr;
    if (!WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }))
        return "(no menu opened)";
    std::string text = "(the menu has no Undo)";
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-undo")) text = action->text().toStdString();
    menu->close();
    return text;
}

std::string ButtonText(const char* path) {
    return static_cast<QAbstractButton&>(WidgetAt(path)).text().toStdString();
}

TEST_F(GermanDesktop, QtsTextsAreGermanAndTheProgramsAsStored) {
    if (!InProcessOfItsOwn()) return;
    app_test::ProgramRun run;
    run.WinMain([] {
        ASSERT_EQ(QLocale().name().toStdString(), "de_DE") << "the program runs under another locale";
        EXPECT_EQ(UndoItemOfTheMemosMenu(), "&R\u00fcckg\u00e4ngig\tStrg+Z") << "the item and its key in German";
        EXPECT_EQ(WidgetAt("MainForm").windowTitle().toStdString(), "MainForm");
        EXPECT_EQ(ButtonText("MainForm/Panel1/Button1"), "Button1");
        EXPECT_EQ(ButtonText("MainForm/Panel3/Frame1/Button1"), "Button1");
        EXPECT_EQ(static_cast<QPlainTextEdit&>(WidgetAt("MainForm/Panel3/Frame1/Memo1")).toPlainText().toStdString(),
                  "Frame1");
    });
}

TEST_F(ArabicDesktop, TheWindowKeepsTheStoredLeftToRightLayout) {
    if (!InProcessOfItsOwn()) return;
    app_test::ProgramRun run;
    run.WinMain([] {
        ASSERT_EQ(QLocale().name().toStdString(), "ar_EG") << "the program runs under another locale";
        const QString undo = QString::fromStdString(UndoItemOfTheMemosMenu());
        EXPECT_TRUE(std::any_of(undo.begin(), undo.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; }))
            << "Qt's Arabic translation is not in use, so nothing here could mirror: Undo reads "
            << undo.toStdString();
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(WidgetAt("MainForm").layoutDirection(), Qt::LeftToRight);
        struct Stored {
            const char* path;
            QRect geometry;
        };
        for (const Stored& button : {Stored{"MainForm/Panel1/Button1", {24, 8, 75, 25}},
                                     Stored{"MainForm/Panel1/Button2", {104, 8, 75, 25}},
                                     Stored{"MainForm/Panel1/Button3", {185, 8, 75, 25}}}) {
            const QRect shown = WidgetAt(button.path).geometry();
            EXPECT_EQ(shown, button.geometry) << button.path << " shows at " << shown.x() << "," << shown.y() << " "
                                              << shown.width() << "x" << shown.height();
        }
    });
}

}  // namespace
