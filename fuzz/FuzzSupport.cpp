#include "FuzzSupport.h"

#include "Base/AppConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace fuzzsupport {

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

void initialize(int* argc, char*** argv)
{
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath("cache").toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath("data").toLocal8Bit());
    static QCoreApplication app(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    AppConfig::setIvPassphraseOverride(QString::fromLatin1(kPassphrase));
    AppConfig::setApiBaseURLOverride(QStringLiteral("http://127.0.0.1:9/api/"));
    // Every refused input writes a log line; at thousands of inputs a second that is all the harness would do.
    qInstallMessageHandler(quiet);
}

} // namespace fuzzsupport
