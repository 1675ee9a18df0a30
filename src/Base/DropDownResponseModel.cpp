/*
 * Turns a decoded master-data reply into its flag, message and entries. The factories differ only
 * in the list key and the entry builder they hand to the one constructor.
 */
#include "Base/DropDownResponseModel.h"

#include "Base/Converters.h"

namespace {

DropDownModel plainItem(const QVariantMap& dict)
{
    return DropDownModel(dict);
}

// The entries only when the value is a list made of dictionaries alone.
QList<DropDownModel> readList(const QVariant& value, const DropDownResponseModel::ItemInit& itemInit)
{
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    const QVariantList items = value.toList();
    QList<DropDownModel> result;
    result.reserve(items.size());
    for (const QVariant& item : items) {
        // One wrong entry also drops those already read: two dictionaries followed by a text give
        // an empty list, not two entries.
        if (item.typeId() != QMetaType::QVariantMap)
            return {};
        result.append(itemInit(item.toMap()));
    }
    return result;
}

} // namespace

// The list does not affect the flag or message, so a true flag can come with an empty list. An
// empty itemInit throws at the first dictionary entry.
DropDownResponseModel::DropDownResponseModel(const QVariantMap& dict, const QString& listKey, const ItemInit& itemInit)
    : resultFlag(anyToBool(dict.value("_resultflag"))), message(anyToString(dict.value("message"))),
      list(readList(dict.value(listKey), itemInit))
{
}

DropDownResponseModel DropDownResponseModel::fromPlainList(const QVariantMap& dict, const QString& listKey)
{
    return {dict, listKey, plainItem};
}
DropDownResponseModel DropDownResponseModel::fromDocumentlist(const QVariantMap& dict)
{
    return {dict, "documentlist", DropDownModel::fromDocumentDict};
}
DropDownResponseModel DropDownResponseModel::fromList(const QVariantMap& dict)
{
    return fromPlainList(dict, "list");
}
