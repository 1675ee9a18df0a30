#include "Track/Core/TrackGrievanceResponseModel.h"

#include "App/Core/Converters.h"

TrackGrievanceResponseModel::TrackGrievanceResponseModel(const QVariantMap& dict, const QString& key)
    : resultFlag(anyToBool(dict.value(QStringLiteral("_resultflag")))),
      message(anyToString(dict.value(QStringLiteral("message")))),
      totalCount(anyToInt(dict.value(QStringLiteral("total_record"))))
{
    const QVariant items = dict.value(QStringLiteral("complantlist"));
    if (items.typeId() != QMetaType::QVariantList)
        return;
    const QVariantList elements = items.toList();
    // A list with anything but dictionaries in it is no list of grievances at all.
    for (const QVariant& item : elements)
        if (item.typeId() != QMetaType::QVariantMap)
            return;
    for (const QVariant& item : elements)
        list.append(TrackGrievanceModel(item.toMap(), key));
}
