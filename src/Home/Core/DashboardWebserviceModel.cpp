#include "Home/Core/DashboardWebserviceModel.h"

#include "Base/BannerPresenter.h"
#include "Base/Converters.h"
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
    if (StringHelpers::isBlank(user.token))
        return params;
    params.insert(QStringLiteral("userid"), EncryptionModel::shared().encrypt(user.id, key));
    params.insert(QStringLiteral("access_token"), key);
    return params;
}

void DashboardWebserviceModel::handleBannerListResponse(const QVariantMap& reply, int status,
                                                        const Completion& completion)
{
    if (status == 200 && anyToBool(reply.value(QStringLiteral("_resultflag")))) {
        completion(DasboardResponseModel(reply));
        return;
    }
    const QString text =
        anyToString(reply.value(status == 200 ? QStringLiteral("message") : QStringLiteral("errormsg")));
    BannerPresenter::show(BannerKind::failure, text);
    completion(std::nullopt);
}
