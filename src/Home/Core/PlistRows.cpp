/*
 * Checks a property list value all or nothing: a map followed by a text gives nullopt, while an
 * empty array gives an empty list.
 */
#include "Home/Core/PlistRows.h"

namespace PlistRows {

std::optional<QList<QVariantMap>> dictionaries(const QVariant& plist)
{
    if (plist.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<QVariantMap> rows;
    for (const QVariant& item : plist.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        rows.append(item.toMap());
    }
    return rows;
}

} // namespace PlistRows
