/*
 * Loads the master-data lists, one small class per endpoint. Each fetch only names its parameters
 * and calls the shared send, which numbers the request, posts it, turns a good reply into a list
 * with the class's builder, and decides about the failure banner. The number lets a late reply be
 * marked as superseded; the completion still receives it and must check the mark.
 */
#include "RegisterGrievance/Core/MasterDataCalls.h"

#include "Base/BannerPresenter.h"
#include "Network/ServiceCall.h"

namespace {
void showBanner(const QString& text)
{
    BannerPresenter::show(BannerKind::failure, text);
}
} // namespace

MasterDataCall::MasterDataCall(QString endpoint, Builder build, bool showsFailure)
    : endpoint_(std::move(endpoint)), build_(build), showsFailure_(showsFailure)
{
}

void MasterDataCall::send(const QVariantMap& parameters, QObject* context, Completion completion)
{
    // Two quick fetches get numbers 1 and 2; when the first reply arrives the counter reads 2, so
    // 1 differs and that reply is superseded. The lambda shares the counter, which therefore
    // outlives this object if need be.
    const quint64 sent = ++*latest_;
    ServiceCall::post(
        endpoint_, [parameters](const QString&) { return parameters; }, context,
        [latest = latest_, sent, build = build_, showsFailure = showsFailure_,
         completion = std::move(completion)](const ServiceResult& result) {
            MasterDataReply reply;
            reply.offline = result.offline;
            reply.superseded = *latest != sent;
            if (result.ok)
                reply.response = build(result.reply);
            // Being offline raises the banner even for a superseded request or an owner with
            // showsFailure off; a service failure needs showsFailure and the latest request.
            const bool banner = result.offline || (showsFailure && !result.ok && !reply.superseded);
            if (banner && !result.offline)
                showBanner(result.failureText);
            // A service failure shows its banner before the completion, the offline case after it,
            // so a completion that changes the screen runs on different sides of the banner.
            completion(reply);
            if (banner && result.offline)
                showBanner(result.failureText);
        });
}

StateListCall::StateListCall(bool showsFailure)
    : MasterDataCall(QStringLiteral("get-states"), &DropDownResponseModel::fromStatelist, showsFailure)
{
}

void StateListCall::fetch(QObject* context, Completion completion)
{
    send({{"language", "default"}}, context, std::move(completion));
}

DistrictListCall::DistrictListCall()
    : MasterDataCall(QStringLiteral("get-districts"), &DropDownResponseModel::fromDistrictlist)
{
}

void DistrictListCall::fetch(const QString& stateId, QObject* context, Completion completion)
{
    send({{"stateid", stateId}, {"language", "default"}}, context, std::move(completion));
}

TalukaListCall::TalukaListCall() : MasterDataCall(QStringLiteral("get-talukas"), &DropDownResponseModel::fromTalukalist)
{
}

void TalukaListCall::fetch(const QString& districtId, QObject* context, Completion completion)
{
    send({{"districtid", districtId}, {"language", "default"}}, context, std::move(completion));
}

PincodeListCall::PincodeListCall()
    : MasterDataCall(QStringLiteral("get-pincode"), &DropDownResponseModel::fromPincodelist)
{
}

void PincodeListCall::fetch(const QString& stateId, const QString& districtId, QObject* context, Completion completion)
{
    send({{"language", "default"}, {"stateid", stateId}, {"districtid", districtId}}, context, std::move(completion));
}

NearestPoliceStationListCall::NearestPoliceStationListCall()
    : MasterDataCall(QStringLiteral("get-nearest-police-station"), &DropDownResponseModel::fromPolicestationlist)
{
}

void NearestPoliceStationListCall::fetch(const QString& stateId, const QString& districtId, QObject* context,
                                         Completion completion)
{
    send({{"language", "default"}, {"stateid", stateId}, {"districtid", districtId}, {"talukaid", ""}}, context,
         std::move(completion));
}

NatureOfGrievanceListCall::NatureOfGrievanceListCall()
    : MasterDataCall(QStringLiteral("get-natureof-grivience"), &DropDownResponseModel::fromNatureofgrivience)
{
}

void NatureOfGrievanceListCall::fetch(QObject* context, Completion completion)
{
    send({{"language", "default"}}, context, std::move(completion));
}
