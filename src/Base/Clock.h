#pragma once

#include <QDateTime>

#include <functional>

// The app's source of "now", replaceable in tests.
class Clock {
public:
    static QDateTime now();
    // Test seam: an empty function restores the system clock.
    static void setOverride(std::function<QDateTime()> now);
};
