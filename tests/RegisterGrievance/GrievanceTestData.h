/*
 * Builds the input of a send and turns its asynchronous end into a plain return value. A test
 * fills a container with fill, stores a user with logIn where the send needs one, and calls
 * submit, which runs the event loop until the callback has reported. The logged-in user and its
 * flag live in the app's stored settings, not in the test, so they stay until logOut removes them.
 */
#pragma once

// A filled grievance, a logged-in user and a blocking submit for the
// registration tests.

#include "Base/BannerPresenter.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "RegisterGrievance/Core/GrievanceCalls.h"
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"
#include "support/DevServiceFixture.h"

#include <QObject>
#include <QTest>

#include <optional>

namespace GrievanceTestData {

// Six step models as a user would have filled them; ids are the seed's.
inline void fill(RegisterGrievanceContainerWebserviceModel& g, LodgingGrievanceFor lodgedAs)
{
    // Each block below makes a new model and then hands it to g, so a second fill replaces the six
    // models and leaves older shared pointers with their old values.
    auto lodging = std::make_shared<LoginWebserviceModel>();
    lodging->grievanceRelatedToType = GrievanceRelatedTo::relief;
    lodging->setLogingGrievanceForType(lodgedAs);
    lodging->email = "asha@example.org";
    g.grienvanceRegistrationModel = lodging;

    // Personal and NGO values are both filled whatever lodgedAs is, so a test can see which of
    // them a send takes.
    auto informer = std::make_shared<InformerDetailsWebserviceModel>();
    informer->firstName = "Asha";
    informer->middleName = "K";
    informer->lastName = "Patil";
    informer->landline = "02025531234";
    informer->mobileNo = "9876543210";
    informer->email = "asha@example.org";
    informer->ngoId = "NGO-77";
    informer->ngoPanNo = "ABCDE1234F";
    informer->ngo_name = "Sahyog Trust";
    g.informationDetailsModel = informer;

    auto victim = std::make_shared<VictimDetailsWebserviceModel>();
    victim->firstName = "Sunita";
    victim->setMiddleName("Ram");
    victim->lastName = "Devi";
    victim->fatherName = "Ram Prasad";
    victim->dob = "12-03-1990";
    victim->age = "34";
    victim->gender = "female";
    g.victimDetailsModel = victim;

    auto identification = std::make_shared<VictimIdentificationWebserviceModel>();
    identification->nearestMobileNo = "9123456780";
    identification->email = "sunita@example.org";
    identification->categoryId = "3";
    identification->category = "Other Backward Class";
    identification->nationalityId = "101";
    identification->nationality = "Indian";
    identification->otherId = "1";
    identification->otherIdTitle = "Aadhaar Card";
    identification->otherIdValue = "123412341234";
    identification->otherIdPlaceOfIssueId = "27";
    identification->otherIdPlaceOfIssue = "Maharashtra";
    g.victimIdentificationModel = identification;

    auto address = std::make_shared<VictimResidentialAddressWebserviceModel>();
    address->address = "12, Shivaji Nagar";
    address->stateId = "27";
    address->state = "Maharashtra";
    address->districtId = "490";
    address->district = "Pune";
    address->talukaId = "4201";
    address->taluka = "Haveli";
    address->pincode = "411001";
    g.victimResidentialAddressModel = address;

    auto details = std::make_shared<GrievanceDetailsWebserviceModel>();
    // The two lists run in parallel: entry 0 pairs "2" with "Domestic violence", entry 1 pairs "6"
    // with "Police inaction". Change them together.
    details->natureOfGrievanceIds = QStringList{"2", "6"};
    details->natureOfGrievance = QStringList{"Domestic violence", "Police inaction"};
    details->problem = "No action taken on the complaint.";
    details->firRegistered = true;
    details->firNo = "FIR-42/2024";
    details->dateOfFIR = "01-02-2024";
    details->firSanctionNo = false;
    details->dateAndTimeOfOffense = "";
    details->fir_victim_condition = true;
    details->nearestPoliceStationId = "7002";
    details->nearestPoliceStation = "Kothrud Police Station";
    g.grievanceDetailsModel = details;
}

// Stores a user the local service knows, with its token, as logged in.
inline QString logIn(DevServiceFixture& service, const QString& address = "asha@example.org")
{
    const QString id = service.createUser(address, {{"first_name", "Asha"}, {"last_name", "Patil"}});
    UserModel user(QVariantMap{{"id", id}, {"first_name", "Asha"}, {"email", address}});
    // The token must be in the user before saveUserDetail, which stores the user as it stands at
    // that call.
    user.token = service.tokenForUser(id);
    user.saveUserDetail();
    UserPreferences::setBool("isUserLoggedIn", true);
    return id;
}

// Undoes both stores that logIn wrote. The service is not told, so the user it created is left
// alone there.
inline void logOut()
{
    UserModel::removeUserDetail();
    UserPreferences::setBool("isUserLoggedIn", false);
}

// The subtitle of the last banner shown.
inline QString lastBanner()
{
    // last() may not be called on an empty list, hence the placeholder text when no banner was
    // shown.
    const auto& history = BannerPresenter::history();
    return history.isEmpty() ? QStringLiteral("<none>") : history.last().subtitle;
}

// Three endings can be told apart: offline set, completed set, or neither when the wait ran out.
// An empty reply means the callback brought none.
struct SubmitOutcome {
    bool offline = false;
    bool completed = false;
    std::optional<QVariantMap> reply;
    // What the user is to be told when it failed.
    QString failureText;
};

// Sends and waits for the end of the send (the completion, or the offline path).
inline SubmitOutcome submit(const RegisterGrievanceContainerWebserviceModel& g, int timeoutMs = 20000)
{
    // The callback writes into this local by reference, so it must outlive the wait. The context
    // object is declared after it and is therefore destroyed first.
    SubmitOutcome outcome;
    QObject context;
    RegistrationCall::send(g, &context, [&](const ServiceResult& result, const std::optional<QVariantMap>& reply) {
        outcome.offline = result.offline;
        outcome.completed = !result.offline;
        outcome.reply = reply;
        outcome.failureText = result.failureText;
    });
    (void)QTest::qWaitFor([&] { return outcome.offline || outcome.completed; }, timeoutMs);
    // The wait's own result is dropped, since after a timeout both flags are still false. A
    // callback that already ran inside send ends the wait at once.
    return outcome;
}

} // namespace GrievanceTestData
