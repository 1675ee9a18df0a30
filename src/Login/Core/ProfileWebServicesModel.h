#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The request model of edit-profile: the values to send, encrypted under a fresh
// key on every read of the parameters, and this exchange's reply rule.
class ProfileWebServicesModel : public QObject {
    Q_OBJECT
public:
    explicit ProfileWebServicesModel(QObject* parent = nullptr);

    QString firstName;
    QString middleName;
    QString lastName;
    QString email;
    QString mobileNo;
    // "male", "female", "transgender" or "".
    QString gender;

    // Every call makes a new per-request key; the reply is not deciphered.
    QVariantMap editProfileParameters() const;
    // The same under a key the caller made.
    QVariantMap editProfileParameters(const QString& key) const;
};
