/*
 * Reads the envelope of a notification reply, then builds one NotificationModel from each
 * dictionary that ReplyList finds under "notifications".
 */
#include "Notification/Core/NotificationResponseModel.h"

#include "Base/Converters.h"
#include "Base/ReplyList.h"

NotificationResponseModel::NotificationResponseModel(const QVariantMap& dict)
    : resultFlag(anyToBool(dict.value(QStringLiteral("_resultflag")))),
      message(anyToString(dict.value(QStringLiteral("message")))),
      totalCount(anyToInt(dict.value(QStringLiteral("TotalCount"))))
{
    for (const QVariantMap& entry : ReplyList::dictionaries(dict.value(QStringLiteral("notifications"))))
        list.append(NotificationModel(entry));
}
