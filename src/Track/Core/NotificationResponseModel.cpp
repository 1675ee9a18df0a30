/*
 * Unpacks a reply's envelope and its notifications. The list is all or nothing, while flag,
 * message and count are kept either way.
 */
#include "Track/Core/NotificationResponseModel.h"

#include "App/Core/Converters.h"

NotificationResponseModel::NotificationResponseModel(const QVariantMap& dict)
    : resultFlag(anyToBool(dict.value(QStringLiteral("_resultflag")))),
      message(anyToString(dict.value(QStringLiteral("message")))),
      totalCount(anyToInt(dict.value(QStringLiteral("TotalCount"))))
{
    const QVariant items = dict.value(QStringLiteral("notifications"));
    if (items.typeId() != QMetaType::QVariantList)
        return;
    const QVariantList elements = items.toList();
    // Checked in a pass of its own before anything is appended, so one wrong element cannot leave
    // a partial list.
    for (const QVariant& item : elements)
        if (item.typeId() != QMetaType::QVariantMap)
            return;
    for (const QVariant& item : elements)
        list.append(NotificationModel(item.toMap()));
}
