/*
 * Builds the banner request's parameters, adding the user's identity only when both the login flag
 * and a non-blank stored token are present.
 */
#include "Home/Core/DashboardWebserviceModel.h"

#include "Base/StringHelpers.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Network/EncryptionModel.h"

QVariantMap DashboardWebserviceModel::makeBannerListParameters(const QString& key) const
{
    QVariantMap params{{QStringLiteral("language"), language}};
    if (!UserPreferences::boolForKey(QStringLiteral("isUserLoggedIn")))
        return params;
    const UserModel user = UserModel::loadUserDetail();
    // A login flag without a token still gives a request, only without the user's two entries.
    if (StringHelpers::isBlank(user.token))
        return params;
    params.insert(QStringLiteral("userid"), EncryptionModel::shared().encrypt(user.id, key));
    params.insert(QStringLiteral("access_token"), key);
    return params;
}
