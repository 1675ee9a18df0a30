#pragma once

#include "Home/Core/DasboardResponseModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The request model of the dashboard's banner list.
class DashboardWebserviceModel {
public:
    QString language = QStringLiteral("default");

    // "language"; with a logged-in user who holds a token also the encrypted
    // "userid" and the key itself as "access_token".
    QVariantMap makeBannerListParameters(const QString& key) const;
};
