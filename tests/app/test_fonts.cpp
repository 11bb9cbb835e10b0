// The fonts a run shows: the main window in its form's font throughout, down to the parts Qt
// makes inside the controls; an error box in the desktop's font, as the system's own message
// boxes are, whatever the layer's default font is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "harness.h"
#include "uMainForm.h"
#include "vcl/exception.h"

namespace {

// What a font asks for, in a form a failure message can show.
std::string Describe(const QFont& font) {
    return font.family().toStdString() + (font.pixelSize() > 0 ? " " + std::to_string(font.pixelSize()) + " px"
                                                               : " " + std::to_string(font.pointSizeF()) + " pt");
}

// The design's font, as the main form stores it: Tahoma, 11 pixels high.
const std::string DesignFont = "Tahoma 11 px";

TEST(Fonts, EveryPartOfTheMainWindowIsInTheFormsFont) {
    app_test::ProgramRun run;
    const int status = run.WinMain([] {
        for (const char* path : {"MainForm", "MainForm/Panel1", "MainForm/Panel1/Button2", "MainForm/Panel3/Frame1",
                                 "MainForm/Panel3/Frame1/Button1", "MainForm/Panel3/Frame1/Memo1"})
            EXPECT_EQ(Describe(app_test::WidgetAt(path).font()), DesignFont) << path;
        auto& memo = static_cast<QPlainTextEdit&>(app_test::WidgetAt("MainForm/Panel3/Frame1/Memo1"));
        EXPECT_EQ(Describe(memo.viewport()->font()), DesignFont) << "the memo's viewport, which Qt made";
        EXPECT_EQ(Describe(memo.document()->defaultFont()), DesignFont) << "the memo's text";
    });
    EXPECT_EQ(status, 0);
}

// Reads the font of each error box's text as the box shows.
class ErrorBoxFonts final : public QObject {
public:
    ErrorBoxFonts() { QApplication::instance()->installEventFilter(this); }
    ~ErrorBoxFonts() override { QApplication::instance()->removeEventFilter(this); }
    ErrorBoxFonts(const ErrorBoxFonts&) = delete;
    ErrorBoxFonts& operator=(const ErrorBoxFonts&) = delete;

    std::vector<std::string> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            seen.push_back(Describe(label ? label->font() : box->font()));
        }
        return false;
    }
};

TEST(Fonts, AnErrorBoxIsInTheDesktopsFont) {
    app_test::ProgramRun run;
    const int status = run.WinMain([&] {
        ErrorBoxFonts boxes;
        MainForm->Button2->SetOnClick(vcl::TNotifyEvent{
            MainForm, [](vcl::TObject*, vcl::TObject*) { throw vcl::Exception("Button2 is out of order"); }});
        app_test::Click("MainForm/Panel1/Button2");
        ASSERT_EQ(run.ErrorBoxes().size(), 1u) << "the click's error box";
        const std::string desktop = Describe(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        ASSERT_NE(desktop, DesignFont) << "this desktop's font cannot tell the two apart";
        EXPECT_EQ(boxes.seen, std::vector<std::string>{desktop});
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
