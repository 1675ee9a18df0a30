/*
 * Measures how long start-up takes until something is on screen, and what it costs in memory and
 * loaded libraries. The probe filters all events of the application, notes the first paint, and
 * queues report(), which prints the figures and quits. The figures come from the Linux /proc files
 * of the process itself.
 */
#include "Platform/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <ctime>

namespace {
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   51200 kB" loses its six-character label and its unit, giving
        // 51200. The result is -1 when the file or the line is absent.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QList<QByteArray> mappedSharedObjects()
{
    QList<QByteArray> paths;
    QSet<QByteArray> seen;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return paths;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash).trimmed();
        // One library is usually mapped in several segments, each with its own line, so repeats
        // are dropped. Looking for ".so" anywhere in the path also finds versioned names such as
        // "libx.so.6".
        if (path.contains(".so") && !seen.contains(path)) {
            seen.insert(path);
            paths << path;
        }
    }
    return paths;
}
} // namespace

bool FirstPaintProbe::requested()
{
    return qEnvironmentVariableIsSet("GRIEVANCE_BENCH_FIRST_PAINT");
}

void FirstPaintProbe::installIfRequested()
{
    if (!requested() || !QCoreApplication::instance())
        return;
    // The application owns the probe, so it lives as long as there are events to filter.
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    // Any widget: a window whose children cover it opaquely gets no paint event of its own.
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
        // Later paints that arrive before the queued call runs must not queue a second report.
        m_seen = true;
        // Queued, so the whole frame is painted and flushed before the clock is read.
        QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
    }
    // Events are only watched, never consumed, so painting goes on as usual.
    return false;
}

void FirstPaintProbe::report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 ns = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    std::printf("first-paint %lld %lld\n", static_cast<long long>(ns), static_cast<long long>(peakResidentKiB()));
    for (const QByteArray& path : mappedSharedObjects())
        std::printf("mapped %s\n", path.constData());
    std::fflush(stdout);
    QCoreApplication::quit();
}
