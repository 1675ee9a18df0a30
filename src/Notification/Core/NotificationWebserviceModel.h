#pragma once

#include <QVariantList>
#include <QVariantMap>

// The source of the notification list. There is no notification service yet:
// the list is five built-in placeholder entries, wrapped in a reply of the
// service's shape so the screen reads them as it would read a real reply.
class NotificationWebserviceModel {
public:
    int offset = 1; // the page the screen shows; the placeholders do not depend on it

    // Five identical entries of "title", "desc" and "date" (Unix seconds, read by nothing).
    static QVariantList placeholderNotifications();
    // "_resultflag" true, "message" "Success." and the placeholders under "notifications".
    QVariantMap notificationReply() const;
};
