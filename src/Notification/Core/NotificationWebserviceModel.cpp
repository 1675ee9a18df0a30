/*
 * Builds a fixed reply of placeholder notifications in the shape NotificationResponseModel reads.
 */
#include "Notification/Core/NotificationWebserviceModel.h"

QVariantList NotificationWebserviceModel::placeholderNotifications()
{
    // The time is under "date", whereas NotificationModel takes its own from "created_at".
    const QVariantMap entry{
        {QStringLiteral("title"), QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit")},
        {QStringLiteral("desc"),
         QStringLiteral("sed do eiusmod tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, "
                        "quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.")},
        {QStringLiteral("date"), QStringLiteral("1614596488")},
    };
    // Repeats the one entry five times, so all the rows look alike.
    return QVariantList(5, entry);
}

QVariantMap NotificationWebserviceModel::notificationReply() const
{
    return {
        {QStringLiteral("_resultflag"), true},
        {QStringLiteral("message"), QStringLiteral("Success.")},
        {QStringLiteral("notifications"), placeholderNotifications()},
    };
}
