/*
 * Posts the banner-list request and hands the decoded reply to the answer callback; the model
 * builds the parameters from the key the service call passes in.
 */
#include "Home/Core/BannerListCall.h"

#include "Home/Core/DashboardWebserviceModel.h"

void BannerListCall::send(const DashboardWebserviceModel& model, QObject* context,
                          ServiceCall::Answer<DasboardResponseModel> answer)
{
    ServiceCall::postDecoded<DasboardResponseModel>(
        QString::fromLatin1(endpoint), [&model](const QString& key) { return model.makeBannerListParameters(key); },
        context, [](const ServiceResult& result) { return DasboardResponseModel(result.reply); }, std::move(answer));
}
