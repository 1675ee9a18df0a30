// Memory of repeated visits to the About Us page, served by the in-process local
// service, and whether the web engine waits until a page opens.

#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "Base/AppConfig.h"
#include "Base/DeviceGlobals.h"
#include "Base/Reachability.h"
#include "Base/UserPreferences.h"
#include "Home/DashboardTabViewController.h"
#include "Home/DashboardViewController.h"
#include "Home/WebEngineStartup.h"
#include "Home/WebViewViewController.h"
#include "Platform/AnimationSettings.h"
#include "Platform/CollectionView.h"
#include "UI/Global.h"
#include "UI/UICustomNavigationController.h"

#include "BenchResult.h"
#include "DevService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Runs a nested event loop for the given time, so timers and network replies are served while the
// caller waits. Objects handed to deleteLater inside that loop can still be pending when it ends,
// so they are deleted here before memory is read.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives 0 when the process has gone or shows no resident size, so a helper that exits between
// listing and reading adds nothing to the sum.
qint64 residentKiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   123456 kB" loses its six-character label and the padding, and the first word
        // left is 123456.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The web engine's helper processes started by this process.
QList<pid_t> engineProcesses()
{
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The process name stands in parentheses and may itself hold spaces or brackets, so fields
        // are counted from the last ")". "42 (name) S 17 ..." leaves "S 17 ...", where index 1 is
        // the parent's id, 17.
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == getpid() && text.contains("QtWebEngine"))
            found << pid;
    }
    return found;
}

// Whether a library of the web engine is mapped into this process.
bool engineLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

qint64 totalKiB()
{
    // Hands free heap pages back to the system first; otherwise memory already freed would still
    // count as resident.
    malloc_trim(0);
    qint64 total = residentKiB(getpid());
    for (pid_t pid : engineProcesses())
        total += residentKiB(pid);
    return total;
}

// Opens the page, waits for its load signal and closes it again. False means that no web page came
// to the top, the load failed or the time ran out; in the first case loadMs stays untouched.
bool visitAboutUs(UICustomNavigationController* navigation, DashboardViewController* dashboard, qint64* loadMs)
{
    QElapsedTimer clock;
    clock.start();
    // The top controller is read straight after this call, so the selection must push the page
    // before it returns.
    dashboard->handleOptionSelection(dashboard->findChild<CollectionView*>(QStringLiteral("colViewOptions")),
                                     IndexPath::forItem(2));
    auto* web = qobject_cast<WebViewViewController*>(navigation->topViewController());
    if (!web)
        return false;
    bool finished = false;
    bool ok = false;
    QObject::connect(web, &WebViewViewController::pageLoadFinished, [&](bool success) {
        finished = true;
        ok = success;
    });
    QEventLoop loop;
    QTimer poll;
    // The flag is polled because a quit() sent before exec() would be lost if the page finished
    // early. After 30 seconds the loop ends with ok still false. Polling can add about 10 ms to
    // the load time.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished || clock.elapsed() > 30000)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    *loadMs = clock.elapsed();
    navigation->pop(false);
    spin(500); // the page and its renderer go
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // This and the attribute below must precede the QApplication: Qt reads context sharing when
    // the application is constructed.
    WebEngineStartup::prepare();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("GrievanceHelpline"));
    QApplication::setApplicationName(QStringLiteral("bench_webview"));

    devservice::Server service;
    if (service.start() == 0) {
        std::fprintf(stderr, "the local service did not start\n");
        return 2;
    }
    // Both overrides come before the launch, so its first requests already reach the local service
    // and both sides use the same passphrase.
    AppConfig::setApiBaseURLOverride(QString::fromStdString(service.apiUrl()));
    AppConfig::setIvPassphraseOverride(QString::fromStdString(service.passphrase()));

    // A guest who skipped the login lands on the dashboard at start.
    UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), false);
    UserPreferences::setBool(QStringLiteral("skippedLogin"), true);
    Reachability::setOverride(false);
    AnimationSettings::setAnimationsEnabled(false);
    LaunchSequence::setLaunchPauseForTesting(0);
    AppDelegate delegate;
    delegate.didFinishLaunching();
    spin(300);

    UICustomNavigationController* navigation = Global::rootNavigationController();
    auto* tabs = navigation ? qobject_cast<DashboardTabViewController*>(navigation->topViewController()) : nullptr;
    // Each step yields null if the one before it did, and value(0) gives null for an empty list,
    // so the single check below covers the whole chain.
    auto* dashboard = tabs && tabs->tabVC
                          ? qobject_cast<DashboardViewController*>(tabs->tabVC->customParam.viewControllers.value(0))
                          : nullptr;
    if (!dashboard) {
        std::fprintf(stderr, "the dashboard did not open\n");
        return 2;
    }

    // Must be read before the first visit, since opening a page brings the engine in.
    const int enginesAtStart = int(engineProcesses().size());
    const bool libraryAtStart = engineLibraryMapped();
    const qint64 atStart = totalKiB();
    std::printf("at start: %lld KiB, web engine processes: %d, web engine library mapped: %s\n",
                static_cast<long long>(atStart), enginesAtStart, libraryAtStart ? "yes" : "no");

    constexpr int visits = 10;
    qint64 afterFirst = 0;
    qint64 afterLast = 0;
    for (int visit = 1; visit <= visits; ++visit) {
        qint64 loadMs = 0;
        if (!visitAboutUs(navigation, dashboard, &loadMs)) {
            std::fprintf(stderr, "visit %d: the page did not load\n", visit);
            return 2;
        }
        const qint64 now = totalKiB();
        std::printf("after close %2d: %lld KiB (page loaded in %lld ms)\n", visit, static_cast<long long>(now),
                    static_cast<long long>(loadMs));
        if (visit == 1)
            afterFirst = now;
        afterLast = now;
    }

    // The first close is the baseline, so the engine's one-time start-up cost is not counted as
    // growth. 200000 KiB rising to 215000 gives 0.075, a pass; a baseline of 0 counts as 100 %
    // growth and fails.
    const double growth = afterFirst > 0 ? double(afterLast - afterFirst) / double(afterFirst) : 1.0;
    const bool memoryOk = growth <= 0.10;
    // The last call runs now, after the visits: the library must be found by this point, which
    // shows that its absence at the start was a real result and not a name that never matches.
    const bool startOk = enginesAtStart == 0 && !libraryAtStart && engineLibraryMapped();
    std::printf("growth from the first to the tenth close: %+.1f %% (limit 10 %%): %s\n", growth * 100.0,
                memoryOk ? "PASS" : "FAIL");
    std::printf("web engine neither loaded nor started before a page opens: %s\n", startOk ? "PASS" : "FAIL");
    // The figure: memory after the tenth close against after the first.
    const bool met = printBenchResult("web page, memory after ten visits against after one", 1.0 + growth, 1.10, true);
    // Exit code 1 means a limit was missed; 2, used above, means the measurement could not be
    // made.
    return met && memoryOk && startOk ? 0 : 1;
}
