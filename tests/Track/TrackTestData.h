#pragma once

#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "ComplaintStore.h"
#include "support/DevServiceFixture.h"

#include <QString>
#include <QVariantMap>

// Stored grievances and a logged-in user for the grievance list tests.
namespace TrackTestData {

// Logs the user in as the login screen would: the stored user with the service's token.
inline QString logIn(DevServiceFixture& service, const QString& address)
{
    const QString userId = service.createUser(address, {{"first_name", "Asha"}, {"last_name", "Patil"}});
    UserModel user({});
    user.id = userId;
    user.firstname = QStringLiteral("Asha");
    user.lastname = QStringLiteral("Patil");
    user.token = service.tokenForUser(userId);
    user.saveUserDetail();
    UserDefaults::standard().setKeyedValue(QStringLiteral("isUserLoggedIn"), true);
    return userId;
}

inline void logOut()
{
    UserDefaults::standard().removeObject(QStringLiteral("isUserLoggedIn"));
    UserModel::removeUserDetail();
}

// Stores a grievance of the user; `record` holds the service's reply keys in plain text.
// Returns its complaint number.
inline QString addComplaint(DevServiceFixture& service, const QString& userId, bool submitted = true,
                            const QString& status = QStringLiteral("Pending"), const QVariantMap& record = {})
{
    devservice::StoredComplaint complaint;
    complaint.userId = userId.toStdString();
    complaint.submitted = submitted;
    complaint.grievanceStatus = status.toStdString();
    complaint.lodgedOn = "12-03-2026";
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        complaint.record[it.key().toStdString()] = it.value().toString().toStdString();
    if (!service.server().complaints().insert(complaint))
        return {};
    return QString::fromStdString(complaint.grievanceToken);
}

// `count` grievances whose victims are numbered in the order they were stored.
inline QStringList addComplaints(DevServiceFixture& service, const QString& userId, int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers.append(addComplaint(service, userId, true, QStringLiteral("Pending"),
                                    {{"victimfirstname", QStringLiteral("Victim")},
                                     {"victimlastname", QString::number(i)},
                                     {"grivienceRelatedfor", "FIR"},
                                     {"loadGrivienceAs", "Victim"}}));
    return numbers;
}

} // namespace TrackTestData
