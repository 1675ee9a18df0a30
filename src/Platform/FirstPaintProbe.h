#pragma once

#include <QObject>

// Benchmark seam for the start-up benchmark. When GRIEVANCE_BENCH_FIRST_PAINT is set, the
// first painted frame of any widget prints one line "first-paint <CLOCK_MONOTONIC ns>
// <VmHWM KiB>", then one "mapped <path>" line per shared object the process has loaded,
// and quits the application. Does nothing otherwise.
class FirstPaintProbe : public QObject {
    Q_OBJECT
public:
    static bool requested();
    // Installs the probe on the application when requested; call before any window shows.
    static void installIfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}
    void report();

    bool m_seen = false;
};
