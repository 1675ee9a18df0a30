#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"

#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Network/EncryptionModel.h"
#include "Network/WShandler.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"

#include <QVariantList>

QVariantMap GrievancePreviewWebServiceModel::complaintDetailsParameters(const QString& key) const
{
    return {{"language", "default"}, {"id", EncryptionModel::shared().encrypt(id, key)}, {"access_token", key}};
}

void GrievancePreviewWebServiceModel::getComplaintDetails(QObject* context, Completion completion) const
{
    if (!Reachability::isReachable()) {
        completion(nullptr);
        BannerPresenter::show(BannerMessage{QString(), localizedString(QStringLiteral("Internet Issue")), QString(),
                                            UIColor::customSignUpDarkPurpleGradient()});
        return;
    }
    const QString key = EncryptionModel::makeRequestKey();
    WShandler::shared().request(apiBaseURL() + QStringLiteral("get-complaint-details"), complaintDetailsParameters(key),
                                context,
                                [key, completion = std::move(completion)](const QVariantMap& reply, int status) {
                                    handleComplaintDetailsResponse(reply, status, key, completion);
                                });
}

void GrievancePreviewWebServiceModel::handleComplaintDetailsResponse(const QVariantMap& reply, int status,
                                                                     const QString& key, const Completion& completion)
{
    if (!LoginWebserviceModel::isSuccess(reply, status)) {
        LoginWebserviceModel::showFailure(reply, status);
        completion(nullptr);
        return;
    }
    QVariantMap record;
    const QVariant list = reply.value(QStringLiteral("complantdetails"));
    if (list.typeId() == QMetaType::QVariantList) {
        const QVariantList entries = list.toList();
        if (!entries.isEmpty() && entries.first().typeId() == QMetaType::QVariantMap)
            record = entries.first().toMap();
    }
    completion(std::make_shared<GrievanceDetailsModel>(record, key));
}
