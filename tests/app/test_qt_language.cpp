// Qt's own texts under the desktop's language: under a German locale the memo's menu is
// German, and the program's own texts stay as stored; under an Arabic one, whose translation
// is written right to left, the window keeps the stored left-to-right layout. Each test
// switches the process to its locale before the program starts, as a desktop session does.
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
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "harness.h"
#include "qt_printers.h"

using app_test::WaitUntil;
using app_test::WidgetAt;

namespace {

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

// A test under a desktop language (a fixture for each). scripts/setup installs the
// locales and Qt's translations; scripts/test says it did, and then a missing one fails.
class DesktopLanguage : public testing::Test {
protected:
    void SwitchOrSkip(const char* locale, const char* language) {
        const std::optional<std::string> missing = SwitchToLocale(locale, language);
        if (!missing) return;
        if (std::getenv("FRAMEHOST_REQUIRE_LOCALES"))
            FAIL() << *missing << " although scripts/setup should have installed it";
        GTEST_SKIP() << *missing << " here (scripts/setup test installs it)";
    }
};

class GermanDesktop : public DesktopLanguage {
protected:
    void SetUp() override { SwitchOrSkip("de_DE.UTF-8", "de"); }
};

class ArabicDesktop : public DesktopLanguage {
protected:
    void SetUp() override { SwitchOrSkip("ar_EG.UTF-8", "ar"); }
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
