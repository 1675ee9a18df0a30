/*
 * Builds dashboard tiles from dictionaries, one constructor call per row. PlistRows checks the
 * list's shape first, so a single row that is not a dictionary rejects the whole list.
 */
#include "Home/Core/DashboardOptionsModel.h"

#include "Base/Converters.h"
#include "Home/Core/PlistRows.h"

DashboardOptionsModel::DashboardOptionsModel(const QVariantMap& dict)
    : title(anyToString(dict.value(QStringLiteral("title")))),
      thumbnail(anyToString(dict.value(QStringLiteral("thumbnail")))),
      lightgradient(anyToString(dict.value(QStringLiteral("lightgradient")))),
      darkgradient(anyToString(dict.value(QStringLiteral("darkgradient"))))
{
}

std::optional<QList<DashboardOptionsModel>> DashboardOptionsModel::listFromPlist(const QVariant& plist)
{
    return PlistRows::modelsFrom<DashboardOptionsModel>(plist);
}
