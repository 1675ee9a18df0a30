#pragma once

#include "Home/Core/DasboardResponseModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The request model of the dashboard's banner list.
class DashboardWebserviceModel {
public:
    using Completion = std::function<void(const std::optional<DasboardResponseModel>& reply)>;

    static constexpr const char* endpoint = "get-home-banner-list";

    QString language = QStringLiteral("default");

    // "language"; with a logged-in user who holds a token also the encrypted
    // "userid" and the key itself as "access_token".
    QVariantMap makeBannerListParameters(const QString& key) const;
    // Status 200 with "_resultflag" true gives the reply; anything else shows
    // "message" (status 200) or "errormsg" in the banner and gives nothing.
    static void handleBannerListResponse(const QVariantMap& reply, int status, const Completion& completion);
};
