/*
 * Reads one notification from a map, keeping the description both as received and converted from
 * HTML.
 */
#include "Track/Core/NotificationModel.h"

#include "App/Core/Converters.h"
#include "App/Core/DateConverter.h"
#include "App/Core/StringHelpers.h"

NotificationModel::NotificationModel(const QVariantMap& dict)
    : title(anyToString(dict.value(QStringLiteral("title")))), desc(anyToString(dict.value(QStringLiteral("desc"))))
{
    decodedStr = StringHelpers::htmlToAttributedString(desc);
    const auto created = DateConverter::dateFromString(anyToString(dict.value(QStringLiteral("created_at"))),
                                                       QString::fromLatin1(createdAtFormat));
    // Milliseconds become seconds with the fraction kept, 1500 giving 1.5; without a readable date
    // the value is 0.0.
    date = created ? double(created->toMSecsSinceEpoch()) / 1000.0 : 0.0;
}
