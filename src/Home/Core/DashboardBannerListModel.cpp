/*
 * Fills one banner from a reply dictionary by converting each value to text; the "text" entry
 * alone also passes through the HTML helper before it is stored.
 */
#include "Home/Core/DashboardBannerListModel.h"

#include "Base/Converters.h"
#include "Base/StringHelpers.h"

DashboardBannerListModel::DashboardBannerListModel(const QVariantMap& dict)
    : image_url(anyToString(dict.value(QStringLiteral("image")))),
      title(StringHelpers::htmlToPlainText(anyToString(dict.value(QStringLiteral("text"))))),
      date(anyToString(dict.value(QStringLiteral("date")))), id(anyToString(dict.value(QStringLiteral("id")))),
      url(anyToString(dict.value(QStringLiteral("url"))))
{
}
