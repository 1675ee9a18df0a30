// A reply body, as the service could send it, through the JSON parser and the
// reply rule into the owner's handling and model the first byte picks. The
// second byte picks the status.

#include "FuzzSupport.h"

#include "Base/BannerPresenter.h"
#include "Base/DropDownResponseModel.h"
#include "Base/UserModel.h"
#include "Home/Core/DasboardResponseModel.h"
#include "Login/Core/LoginCalls.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Network/Json.h"
#include "Network/ServiceCall.h"
#include "Notification/Core/NotificationResponseModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "Track/Core/TrackGrievanceResponseModel.h"

#include <QVariantMap>

#include <array>
#include <functional>
#include <type_traits>

namespace {

using Handler = std::function<void(const ServiceResult& result)>;

// What an owner does with a reply: the reply rule, then its model read from a
// successful reply, or the failure in the banner.
template <class Reply> Handler decoded()
{
    return [](const ServiceResult& result) {
        if (!result.ok) {
            LoginWebserviceModel::showFailure(result.reply, result.status);
            return;
        }
        if constexpr (std::is_constructible_v<Reply, QVariantMap, QString>)
            Reply model(result.reply, result.key);
        else
            Reply model(result.reply);
    };
}

Handler dropDown(const MasterDataList& list)
{
    return [&list](const ServiceResult& result) { MasterDataListCall::replyOf(list, result); };
}

const std::array<Handler, 18>& handlers()
{
    static const std::array<Handler, 18> all{
        decoded<LoginGetOTPResponseModel>(),
        decoded<LoginVerifyOTPResponseModel>(),
        decoded<GetUserDetailsResponseModel>(),
        [](const ServiceResult& result) { EditProfileCall::noticeOf(result); },
        decoded<DasboardResponseModel>(),
        decoded<TrackGrievanceResponseModel>(),
        [](const ServiceResult& result) {
            GrievancePreviewWebServiceModel::handleComplaintDetailsResponse(result, QStringLiteral("3"));
        },
        // The registration's reply goes on as it came; only a failure is read.
        [](const ServiceResult& result) {
            if (!result.ok)
                LoginWebserviceModel::showFailure(result.reply, result.status);
        },
        [](const ServiceResult& result) { NotificationResponseModel model(result.reply); },
        [](const ServiceResult& result) { GrievanceDetailsModel model(result.reply, result.key); },
        [](const ServiceResult& result) { UserModel model(result.reply); },
        dropDown(MasterDataLists::natureOfGrievance),
        dropDown(MasterDataLists::states),
        dropDown(MasterDataLists::districts),
        dropDown(MasterDataLists::policeStations),
        dropDown(MasterDataLists::talukas),
        dropDown(MasterDataLists::pincodes),
        [](const ServiceResult& result) {
            // The three lists of the victim's identity step share one shape.
            for (const MasterDataList* list :
                 {&MasterDataLists::victimCategory, &MasterDataLists::nationality, &MasterDataLists::documents})
                MasterDataListCall::replyOf(*list, result);
        },
    };
    return all;
}

constexpr std::array kStatuses = {200, 200, 200, 200, 201, 401, 404, 500, 403, 503, 0, -1001, -1009};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const Handler& handler = handlers()[data[0] % handlers().size()];
    const int status = kStatuses[data[1] % kStatuses.size()];
    bool ok = false;
    const QVariant value = Json::parse(fuzzsupport::bytes(data + 2, size - 2), &ok);
    // As the request handler passes it on: an object, else an empty dictionary.
    const QVariantMap reply = ok && value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
    handler(ServiceCall::resultOf(reply, status, QString::fromLatin1(fuzzsupport::kRequestKey)));
    BannerPresenter::clearHistory();
    return 0;
}
