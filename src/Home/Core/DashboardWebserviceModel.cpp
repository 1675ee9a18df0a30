#include "Home/Core/DashboardWebserviceModel.h"

#include "App/Core/BannerPresenter.h"
#include "App/Core/Converters.h"
#include "App/Core/StringHelpers.h"
#include "App/Core/UserModel.h"
#include "App/Core/UserPreferences.h"
#include "Network/EncryptionModel.h"
#include "UI/Core/ColorPalette.h"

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
    BannerPresenter::show(BannerMessage{QString(), text, QString(), UIColor::customSignUpDarkPurpleGradient()});
    completion(std::nullopt);
}
