#include "Track/Core/TrackGrievanceListWebserviceModel.h"

#include "Base/BannerPresenter.h"
#include "Base/Converters.h"
#include "Base/UserModel.h"
#include "Network/EncryptionModel.h"

QVariantMap TrackGrievanceListWebserviceModel::makeListParameters(const QString& key) const
{
    return {
        {QStringLiteral("language"), language},
        {QStringLiteral("userid"), EncryptionModel::shared().encrypt(UserModel::loadUserDetail().id, key)},
        {QStringLiteral("access_token"), key},
        {QStringLiteral("searchbycomplaintno"), grievanceId},
        {QStringLiteral("page"), pageOffset},
    };
}

void TrackGrievanceListWebserviceModel::handleListResponse(const QVariantMap& reply, int status, const QString& key,
                                                           const Completion& completion)
{
    if (status == 200 && anyToBool(reply.value(QStringLiteral("_resultflag")))) {
        completion(TrackGrievanceResponseModel(reply, key));
        return;
    }
    const QString text =
        anyToString(reply.value(status == 200 ? QStringLiteral("message") : QStringLiteral("errormsg")));
    BannerPresenter::show(BannerKind::failure, text);
    completion(std::nullopt);
}
