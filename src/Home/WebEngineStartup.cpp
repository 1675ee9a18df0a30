/*
 * Adds Chromium switches to an environment variable according to the user id and the Qt platform,
 * keeping the flags already there.
 */
#include "Home/WebEngineStartup.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {
void addFlag(const QByteArray& flag)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Calling prepare again therefore adds nothing twice.
    if (flags.contains(flag))
        return;
    if (!flags.isEmpty())
        flags.append(' ');
    flags.append(flag);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}
} // namespace

namespace WebEngineStartup {

void prepare()
{
    if (geteuid() == 0)
        addFlag("--no-sandbox");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        addFlag("--disable-gpu");
}

} // namespace WebEngineStartup
