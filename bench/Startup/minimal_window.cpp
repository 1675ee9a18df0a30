// The yardstick for the start-up benchmark: a Qt Widgets program that shows one empty window
// of the app's default size. With --text the window is a label instead, which adds what any
// screen with text pays on top (the font system), for reference.

#include "Platform/FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaintProbe::installIfRequested();
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    std::unique_ptr<QWidget> window =
        withText ? std::make_unique<QLabel>(QStringLiteral("Grievance")) : std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Minimal"));
    window->setFixedSize(375, 812);
    window->show();
    return app.exec();
}
