/*
 * Unpacks a list reply. Flag, message and total are read as they stand, while the key is passed on
 * to each entry, whose values are encrypted.
 */
#include "Track/Core/TrackGrievanceResponseModel.h"

#include "Base/Converters.h"
#include "Base/ReplyList.h"

TrackGrievanceResponseModel::TrackGrievanceResponseModel(const QVariantMap& dict, const QString& key)
    : resultFlag(anyToBool(dict.value(QStringLiteral("_resultflag")))),
      message(anyToString(dict.value(QStringLiteral("message")))),
      totalCount(anyToInt(dict.value(QStringLiteral("total_record"))))
{
    for (const QVariantMap& entry : ReplyList::dictionaries(dict.value(QStringLiteral("complantlist"))))
        list.append(TrackGrievanceModel(entry, key));
}
