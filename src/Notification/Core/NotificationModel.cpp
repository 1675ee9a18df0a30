/*
 * Reads one notification from a reply dictionary, turning its HTML description into a document and
 * its creation time into seconds.
 */
#include "Notification/Core/NotificationModel.h"

#include "Base/Converters.h"
#include "Base/DateConverter.h"
#include "Base/StringHelpers.h"

NotificationModel::NotificationModel(const QVariantMap& dict)
    : title(anyToString(dict.value(QStringLiteral("title")))), desc(anyToString(dict.value(QStringLiteral("desc"))))
{
    decodedStr = StringHelpers::htmlToAttributedString(desc);
    const auto created = DateConverter::dateFromString(anyToString(dict.value(QStringLiteral("created_at"))),
                                                       QString::fromLatin1(createdAtFormat));
    // Milliseconds become fractional seconds: 1500 gives 1.5.
    date = created ? double(created->toMSecsSinceEpoch()) / 1000.0 : 0.0;
}
