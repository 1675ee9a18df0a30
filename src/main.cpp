/*
 * Prepares the web engine and the shared OpenGL contexts, which Qt wants set before the
 * application object exists, then enters the event loop only if the launch succeeds.
 */
#include "App/AppDelegate.h"
#include "Home/WebEngineStartup.h"
#include "Platform/FirstPaintProbe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    WebEngineStartup::prepare();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("GrievanceHelpline");
    QApplication::setApplicationName("Grievance");
    FirstPaintProbe::installIfRequested();

    AppDelegate delegate;
    if (!delegate.didFinishLaunching())
        return 1;
    return app.exec();
}
