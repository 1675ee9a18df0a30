#pragma once

#include "Base/Enums.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// The logged-in user. Kept under "userDetail" in the user defaults as a JSON
// object of its text fields; the token is not part of it but lives in the
// credential store. Nothing keeps a user in memory: every reader loads it again.
class UserModel {
public:
    // From a reply: each field under its service key, as text ("" when missing,
    // null or of another type). An unknown gender gives male.
    explicit UserModel(const QVariantMap& dict);

    // The archive: every field but the token.
    QByteArray archived() const;
    // Nothing when the data is not an archived user. An older archive may still
    // hold the token: it is put into `token` and `hadToken` is set.
    static std::optional<UserModel> fromArchive(const QByteArray& data, bool* hadToken = nullptr);

    // The stored user with the token from the credential store, or an empty user
    // (all texts "", gender male). A token left in an older archive is moved into
    // the credential store and erased from the archive.
    static UserModel loadUserDetail();
    // Replaces the stored user and the stored token.
    void saveUserDetail() const;
    // Logout: the stored user and its token go.
    static void removeUserDetail();
    // First name, last name, e-mail and mobile all filled (after trimming);
    // otherwise the "complete your profile" banner and false.
    static bool isProfileComplete();

    static constexpr const char* userDetailKey = "userDetail";

    QString firstname;
    QString middlename;
    QString lastname;
    QString email;
    QString mobileNo;
    Gender gender = Gender::male;
    QString token;
    QString date_of_birth;
    QString id;
};
