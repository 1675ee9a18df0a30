/*
 * Converts a reply value all or nothing: a single null or text among the dictionaries makes the
 * result empty.
 */
#include "Base/ReplyList.h"

namespace ReplyList {

QList<QVariantMap> dictionaries(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    QList<QVariantMap> entries;
    for (const QVariant& item : value.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            return {};
        entries.append(item.toMap());
    }
    return entries;
}

} // namespace ReplyList
