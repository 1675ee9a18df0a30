#pragma once

#include "Notification/Core/NotificationModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// A notification reply: the envelope, the notifications and their total.
class NotificationResponseModel {
public:
    explicit NotificationResponseModel(const QVariantMap& dict);

    bool resultFlag = false;
    QString message;
    int totalCount = 0; // "TotalCount"
    // Empty unless "notifications" is an array of dictionaries only.
    QList<NotificationModel> list;
};
