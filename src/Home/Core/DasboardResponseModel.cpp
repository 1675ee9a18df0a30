/*
 * Reads the reply's envelope first, then the nested banner array. A missing or ill-typed dashboard
 * part leaves the banner list empty, while the flag and message are still taken over.
 */
#include "Home/Core/DasboardResponseModel.h"

#include "Base/Converters.h"
#include "Home/Core/PlistRows.h"

DasboardResponseModel::DasboardResponseModel(const QVariantMap& dict)
    : resultFlag(anyToBool(dict.value(QStringLiteral("_resultflag")))),
      message(anyToString(dict.value(QStringLiteral("message"))))
{
    const QVariant dashboard = dict.value(QStringLiteral("data_dashboard"));
    if (dashboard.typeId() != QMetaType::QVariantMap)
        return;
    if (auto banners =
            PlistRows::modelsFrom<DashboardBannerListModel>(dashboard.toMap().value(QStringLiteral("bannerlist"))))
        bannerData = *banners;
}
