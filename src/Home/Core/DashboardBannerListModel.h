#pragma once

#include <QString>
#include <QVariantMap>

// One banner of the "get-home-banner-list" reply.
class DashboardBannerListModel {
public:
    DashboardBannerListModel() = default;
    // Missing keys give ""; the text is reduced to its plain text.
    explicit DashboardBannerListModel(const QVariantMap& dict);

    QString image_url; // "image"
    QString title;     // "text", as plain text
    QString date;
    QString id;
    QString url; // the page a tap opens
};
