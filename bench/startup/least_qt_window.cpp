// The floor for the start-up harness: the least window Qt Widgets can show with the main
// window's size and title, one QLabel in it, and nothing else. Ended by the same
// FirstPaintMarker.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint_marker.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    new FirstPaintMarker(application);

    QWidget window;
    window.setObjectName(QStringLiteral("MainForm"));
    window.setWindowTitle(QStringLiteral("MainForm"));
    window.move(0, 0);
    window.resize(490, 379);
    auto* label = new QLabel(QStringLiteral("MainForm"), &window);
    label->move(24, 8);

    window.show();
    return application.exec();
}
