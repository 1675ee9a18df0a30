/*
 * Builds the edit-profile parameters from the fields set by the caller and the stored user's id;
 * the overload without a key makes one and hands it to the other.
 */
#include "Login/Core/ProfileWebServicesModel.h"

#include "Base/UserModel.h"
#include "Network/EncryptionModel.h"

ProfileWebServicesModel::ProfileWebServicesModel(QObject* parent) : QObject(parent) {}

QVariantMap ProfileWebServicesModel::editProfileParameters() const
{
    return editProfileParameters(EncryptionModel::makeRequestKey());
}

QVariantMap ProfileWebServicesModel::editProfileParameters(const QString& key) const
{
    const EncryptionModel& cipher = EncryptionModel::shared();
    // access_token carries the very key that enciphered the fields, so the two must change
    // together; language goes as plain text.
    return {
        {"language", QStringLiteral("default")},
        {"userid", cipher.encrypt(UserModel::loadUserDetail().id, key)},
        {"firstname", cipher.encrypt(firstName, key)},
        {"middlename", cipher.encrypt(middleName, key)},
        {"lastname", cipher.encrypt(lastName, key)},
        {"gender", cipher.encrypt(gender, key)},
        {"mobile", cipher.encrypt(mobileNo, key)},
        {"email", cipher.encrypt(email, key)},
        {"access_token", key},
    };
}
