// A reply body, as the service could send it, through the JSON parser into the
// reply handler and model the first byte picks. The second byte picks the status.

#include "FuzzSupport.h"

#include "Base/BannerPresenter.h"
#include "Base/DropDownResponseModel.h"
#include "Base/UserModel.h"
#include "Home/Core/DashboardWebserviceModel.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Login/Core/ProfileWebServicesModel.h"
#include "Network/Json.h"
#include "Network/ServiceCall.h"
#include "Notification/Core/NotificationResponseModel.h"
#include "RegisterGrievance/Core/DropDownStepModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"
#include "Track/Core/TrackGrievanceListWebserviceModel.h"

#include <QVariantMap>

#include <array>
#include <functional>

namespace {

using Handler = std::function<void(const QVariantMap& reply, int status, const QString& key)>;

Handler dropDown(DropDownStepModel::Builder build)
{
    return [build](const QVariantMap& reply, int status, const QString&) {
        DropDownStepModel::handleDropDownResponse(reply, status, build, [](const auto&) {});
    };
}

const std::array<Handler, 18>& handlers()
{
    static const std::array<Handler, 18> all{
        [](const QVariantMap& r, int s, const QString& k) {
            LoginWebserviceModel::handleSendOTPResponse(r, s, k, [](const auto&) {});
        },
        [](const QVariantMap& r, int s, const QString& k) {
            LoginWebserviceModel::handleVerifyOTPResponse(r, s, k, [](const auto&) {});
        },
        [](const QVariantMap& r, int s, const QString& k) {
            LoginWebserviceModel::handleUserDetailResponse(r, s, k, [](const auto&) {});
        },
        [](const QVariantMap& r, int s, const QString&) {
            ProfileWebServicesModel::handleEditProfileResponse(r, s, [](const auto&) {});
        },
        [](const QVariantMap& r, int s, const QString&) {
            DashboardWebserviceModel::handleBannerListResponse(r, s, [](const auto&) {});
        },
        [](const QVariantMap& r, int s, const QString& k) {
            TrackGrievanceListWebserviceModel::handleListResponse(r, s, k, [](const auto&) {});
        },
        [](const QVariantMap& r, int s, const QString& k) {
            GrievancePreviewWebServiceModel::handleComplaintDetailsResponse(ServiceCall::resultOf(r, s, k),
                                                                            QStringLiteral("3"));
        },
        [](const QVariantMap& r, int s, const QString&) {
            RegisterGrievanceContainerWebserviceModel::handleRegistrationResponse(r, s, [](const auto&) {});
        },
        [](const QVariantMap& r, int, const QString&) { NotificationResponseModel model(r); },
        [](const QVariantMap& r, int, const QString& k) { GrievanceDetailsModel model(r, k); },
        [](const QVariantMap& r, int, const QString&) { UserModel model(r); },
        dropDown(&DropDownResponseModel::fromNatureofgrivience),
        dropDown(&DropDownResponseModel::fromStatelist),
        dropDown(&DropDownResponseModel::fromDistrictlist),
        dropDown(&DropDownResponseModel::fromPolicestationlist),
        dropDown(&DropDownResponseModel::fromTalukalist),
        dropDown(&DropDownResponseModel::fromPincodelist),
        [](const QVariantMap& r, int s, const QString&) {
            // The three lists of the victim's identity step share one shape.
            for (auto build : {&DropDownResponseModel::fromCategory, &DropDownResponseModel::fromCountrylist,
                               &DropDownResponseModel::fromDocumentlist})
                DropDownStepModel::handleDropDownResponse(r, s, build, [](const auto&) {});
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
    handler(reply, status, QString::fromLatin1(fuzzsupport::kRequestKey));
    BannerPresenter::clearHistory();
    return 0;
}
