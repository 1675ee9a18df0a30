/*
 * Returns the system's local time unless a replacement function is set, which is then called for
 * each reading.
 */
#include "Base/Clock.h"

namespace {
std::function<QDateTime()>& overrideSlot()
{
    static std::function<QDateTime()> slot;
    return slot;
}
} // namespace

QDateTime Clock::now()
{
    if (overrideSlot())
        return overrideSlot()();
    return QDateTime::currentDateTime();
}

void Clock::setOverride(std::function<QDateTime()> now)
{
    overrideSlot() = std::move(now);
}
