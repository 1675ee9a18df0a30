#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct Location {
    double latitude = 0;
    double longitude = 0;
    QDateTime timestamp;
};

// The permission check and last location of the device. No positioning service
// exists here, so location services always report switched off and asking for
// the permission shows the "Enable location services" alert. No screen creates one.
class LocationManager : public QObject {
public:
    enum class AuthorizationStatus { notDetermined, restricted, denied, authorizedAlways, authorizedWhenInUse };

    // An alert the manager wants shown: title, message and two buttons, the first
    // ("Cancel") destructive, the second default; both only close the alert.
    struct Alert {
        QString title;
        QString message;
        QString cancelTitle;
        QString otherTitle;
    };
    using AlertHandler = std::function<void(const Alert&)>;
    // The UI installs the real alert; without one the alert's title is logged.
    static void setAlertHandler(AlertHandler handler);

    // Runs checkLocationPermission, as the platform's manager does on creation.
    explicit LocationManager(QObject* parent = nullptr);

    std::optional<Location> currentLocation() const { return m_currentLocation; }
    bool isUpdatingLocation() const { return m_updating; }

    static bool locationServicesEnabled();
    AuthorizationStatus authorizationStatus() const { return m_status; }

    void checkLocationPermission();

    // The location service's callbacks.
    void didChangeAuthorizationStatus(AuthorizationStatus status);
    void didUpdateLocations(const QList<Location>& locations);

private:
    void startLocating();
    static void showAlert(const QString& title, const QString& message, const QString& otherTitle);

    std::optional<Location> m_currentLocation;
    AuthorizationStatus m_status = AuthorizationStatus::notDetermined;
    bool m_updating = false;
};
