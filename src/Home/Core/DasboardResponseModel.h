#pragma once

#include "Home/Core/DashboardBannerListModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The reply of "get-home-banner-list": the envelope and the banners under
// "data_dashboard" / "bannerlist".
class DasboardResponseModel {
public:
    explicit DasboardResponseModel(const QVariantMap& dict);

    bool resultFlag = false;
    QString message;
    // Empty unless "data_dashboard" is a dictionary whose "bannerlist" is an array of dictionaries.
    QList<DashboardBannerListModel> bannerData;
};
