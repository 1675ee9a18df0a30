/*
 * Keeps a permission status, the last location and an updating flag, and raises alerts through one
 * handler shared by all instances. Construction runs the permission check, which ends at the
 * services alert while locationServicesEnabled() returns false. The two callbacks work
 * independently of that check: an authorized status turns the updating flag on, and an arriving
 * location turns it off.
 */
#include "Base/LocationManager.h"

#include "Base/Localization.h"
#include "Base/Log.h"

namespace {
LocationManager::AlertHandler& alertHandler()
{
    static LocationManager::AlertHandler handler;
    return handler;
}
} // namespace

void LocationManager::setAlertHandler(AlertHandler handler)
{
    alertHandler() = std::move(handler);
}

LocationManager::LocationManager(QObject* parent) : QObject(parent)
{
    // The alert can be raised right here, so a handler installed after construction misses it.
    checkLocationPermission();
}

bool LocationManager::locationServicesEnabled()
{
    return false;
}

void LocationManager::checkLocationPermission()
{
    // Tested before the status, so with services off m_status plays no part and even a granted
    // permission leads to this alert.
    if (!locationServicesEnabled()) {
        showAlert(QStringLiteral("Enable location services"),
                  QStringLiteral("Enable location services to allow us to detect your current location for better "
                                 "application experience."),
                  QStringLiteral("Go to settings"));
        return;
    }
    switch (m_status) {
    case AuthorizationStatus::notDetermined:
        // Asking for when-in-use permission: nothing here grants it.
        return;
    case AuthorizationStatus::denied:
    case AuthorizationStatus::restricted:
        showAlert(QStringLiteral("Give permission"),
                  QStringLiteral("Please allow location access for better application experience."),
                  QStringLiteral("Okay"));
        return;
    case AuthorizationStatus::authorizedAlways:
    case AuthorizationStatus::authorizedWhenInUse:
        startLocating();
        return;
    }
}

void LocationManager::didChangeAuthorizationStatus(AuthorizationStatus status)
{
    m_status = status;
    switch (status) {
    case AuthorizationStatus::notDetermined:
        logValues(QStringLiteral("Location Access not determined."));
        return;
    case AuthorizationStatus::restricted:
        logValues(QStringLiteral("Location Access restricted."));
        return;
    case AuthorizationStatus::denied:
        logValues(QStringLiteral("Location Access denied."));
        return;
    case AuthorizationStatus::authorizedAlways:
    case AuthorizationStatus::authorizedWhenInUse:
        startLocating();
        return;
    }
    logValues(QStringLiteral("Unknown error."));
}

void LocationManager::didUpdateLocations(const QList<Location>& locations)
{
    if (locations.isEmpty())
        return;
    // Only the last entry of a batch is kept. The empty case returns above because last() needs a
    // non-empty list.
    m_currentLocation = locations.last();
    m_updating = false;
}

void LocationManager::startLocating()
{
    m_updating = true;
}

void LocationManager::showAlert(const QString& title, const QString& message, const QString& otherTitle)
{
    // The arguments are English key phrases. One missing from the table gives an empty text in the
    // alert, while the log line below prints the phrase itself.
    const Alert alert{localizedString(title), localizedString(message), localizedString(QStringLiteral("Cancel")),
                      localizedString(otherTitle)};
    if (alertHandler())
        alertHandler()(alert);
    else
        logValues(QStringLiteral("LocationManager: ") + title);
}
