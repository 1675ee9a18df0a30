/*
 * Answers from the test override when one is set, and otherwise from Qt's network information.
 * Clearing the override brings the real state back at the next call, as no answer is cached here.
 */
#include "Base/Reachability.h"

#include <QCoreApplication>
#include <QNetworkInformation>

#include <atomic>
#include <mutex>

namespace {
// 0 none, 1 reachable, 2 unreachable.
std::atomic<int> overrideState{0};

QNetworkInformation* information()
{
    // The backend needs the application object; without one the state is unknown.
    if (!QCoreApplication::instance())
        return nullptr;
    static std::once_flag once;
    // Loads the backend once, even when several threads ask together. A call made before the
    // application object exists returns earlier and does not use up this one attempt.
    std::call_once(once, [] { QNetworkInformation::loadDefaultBackend(); });
    return QNetworkInformation::instance();
}
} // namespace

bool Reachability::isReachable()
{
    if (const int state = overrideState.load())
        return state == 1;
    const QNetworkInformation* info = information();
    if (!info)
        return true;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        return true;
    }
    return true;
}

void Reachability::setOverride(std::optional<bool> reachable)
{
    overrideState = !reachable ? 0 : (*reachable ? 1 : 2);
}
