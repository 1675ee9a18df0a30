#include "App/AppDelegate.h"
#include "Platform/FirstPaintProbe.h"

#include <QApplication>
#include <QByteArray>

#include <unistd.h>

namespace {
// Chromium refuses to start as root with its sandbox on; only then is it turned off.
void allowWebEngineAsRoot()
{
    if (geteuid() != 0)
        return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--no-sandbox"))
        return;
    if (!flags.isEmpty())
        flags.append(' ');
    flags.append("--no-sandbox");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}
} // namespace

int main(int argc, char* argv[])
{
    allowWebEngineAsRoot();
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
