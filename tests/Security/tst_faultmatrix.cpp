/*
 * Runs the app's service calls against a DevServiceFixture that is told to fail, one endpoint and
 * one fault per data row, then runs the same call again with the fault cleared. A table maps an
 * endpoint name to a closure that drives the owning call class, and the owners' callbacks are
 * narrowed to one ok flag and one failure text, so a single set of checks fits them all. Models,
 * list owners, the signed-in user and a stored grievance are shared by the rows. A row therefore
 * resets the service and renews the token before it sets its fault.
 */
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/Core/BannerListCall.h"
#include "Home/Core/DashboardWebserviceModel.h"
#include "Login/Core/LoginCalls.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Login/Core/ProfileWebServicesModel.h"
#include "Network/WShandler.h"
#include "RegisterGrievance/Core/GrievanceCalls.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"
#include "RegisterGrievanceScreens/DetailTestData.h"
#include "Track/Core/GrievanceListCall.h"
#include "Track/Core/TrackGrievanceListWebserviceModel.h"
#include "support/DevServiceFixture.h"

#include "FaultTable.h"

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using devservice::FailureKind;
using namespace FaultTable;

namespace {

using Report = std::function<void(bool ok, const QString& failureText)>;

// How one exchange ended, as its owner told it.
struct Outcome {
    // A count, not a flag: 0 means the wait ran out, and a second callback makes it 2, so
    // comparing with 1 catches both.
    int answers = 0;
    bool ok = false;
    QString failureText;
};

} // namespace

// Every endpoint the app calls, through its owner, under every way the service can fail:
// one answer, the right text for the banner, and the next exchange works at once.
class TestFaultMatrix : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<DevServiceFixture> service;
    QString address = QStringLiteral("fault.matrix@example.org");
    QString userId;
    QString grievanceId;

    // The owners' models, kept while their exchanges run.
    LoginWebserviceModel login;
    ProfileWebServicesModel profile;
    DashboardWebserviceModel dashboard;
    TrackGrievanceListWebserviceModel list;
    GrievancePreviewWebServiceModel details;
    RegisterGrievanceContainerWebserviceModel grievance;
    // The list owners, one per list, as the steps hold them.
    std::map<QString, std::unique_ptr<MasterDataListCall>> lists;

    // The name is used twice, in the row label and as the key given to setFailure(), so it has to
    // be the service's own name for the endpoint that send calls.
    struct Endpoint {
        const char* name;
        std::function<void(QObject* context, Report report)> send;
    };

    // Fits an owner's typed answer to a Report. Success needs both result.ok and a parsed reply:
    // an ok result with an empty optional is reported as false, with whatever failureText the
    // result carries.
    template <class Reply> static ServiceCall::Answer<Reply> reporting(Report report)
    {
        return [report = std::move(report)](const ServiceResult& result, const std::optional<Reply>& reply) {
            report(result.ok && reply.has_value(), result.failureText);
        };
    }

    // Built anew on each call, in a fixed order. The data function and the test both rely on that
    // order, because a row stores only an index into this list. The closures capture this, so they
    // must not outlive the test object.
    QList<Endpoint> endpoints()
    {
        // Creates the list's owner while the table is being built and keeps it in lists under the
        // endpoint name. Later calls of endpoints() find the same owner, so a list keeps one
        // MasterDataListCall across its rows.
        const auto masterList = [this](const MasterDataList& which, QStringList filter = {}) {
            auto& owner = lists[QString::fromLatin1(which.endpoint)];
            if (!owner)
                owner = std::make_unique<MasterDataListCall>(which);
            // The closure holds a plain pointer. It stays valid because the map owns the object
            // through a unique_ptr and no entry is removed while the tests run.
            return [call = owner.get(), filter](QObject* context, Report report) {
                call->fetch(filter, context, [report = std::move(report)](const MasterDataReply& reply) {
                    report(reply.result.ok && reply.response.has_value(), reply.result.failureText);
                });
            };
        };
        return {
            {"send-otp",
             [this](QObject* context, Report report) {
                 SendOTPCall::send(login, true, context, reporting<LoginGetOTPResponseModel>(std::move(report)));
             }},
            {"verify-otp",
             [this](QObject* context, Report report) {
                 // Runs for the failing exchange and for the repeat, so each one verifies a newly
                 // issued code. The fault is set on verify-otp alone, which lets this inner
                 // send-otp go through; lastOtp() is read only after the wait for that answer.
                 issueOtp();
                 login.otp = service->lastOtp(address);
                 VerifyOTPCall::send(login, QStringLiteral("email"), context,
                                     reporting<LoginVerifyOTPResponseModel>(std::move(report)));
             }},
            {"get-user-detail",
             [this](QObject* context, Report report) {
                 UserDetailCall::send(login, context, reporting<GetUserDetailsResponseModel>(std::move(report)));
             }},
            {"edit-profile",
             [this](QObject* context, Report report) {
                 // The second callback argument is a plain QString here, not an optional reply, so
                 // reporting() does not fit and result.ok alone decides.
                 EditProfileCall::send(profile, context,
                                       [report = std::move(report)](const ServiceResult& result, const QString&) {
                                           report(result.ok, result.failureText);
                                       });
             }},
            {"get-home-banner-list",
             [this](QObject* context, Report report) {
                 BannerListCall::send(dashboard, context, reporting<DasboardResponseModel>(std::move(report)));
             }},
            {"get-victim-category", masterList(MasterDataLists::victimCategory)},
            {"get-nationality", masterList(MasterDataLists::nationality)},
            {"get-document-list", masterList(MasterDataLists::documents)},
            {"get-states", masterList(MasterDataLists::states)},
            {"get-districts", masterList(MasterDataLists::districts, {"27"})},
            {"get-talukas", masterList(MasterDataLists::talukas, {"490"})},
            {"get-pincode", masterList(MasterDataLists::pincodes, {"27", "490"})},
            {"get-nearest-police-station", masterList(MasterDataLists::policeStations, {"27", "490"})},
            {"get-natureof-grivience", masterList(MasterDataLists::natureOfGrievance)},
            {"get-complaint-list",
             [this](QObject* context, Report report) {
                 GrievanceListCall::send(list, context, reporting<TrackGrievanceResponseModel>(std::move(report)));
             }},
            {"get-complaint-details",
             [this](QObject* context, Report report) {
                 details.getComplaintDetails(context,
                                             [report = std::move(report)](const ComplaintDetailsResult& result) {
                                                 report(result.record != nullptr, result.failureText);
                                             });
             }},
            {"grivience-registration",
             [this](QObject* context, Report report) {
                 RegistrationCall::send(grievance, context, reporting<QVariantMap>(std::move(report)));
             }},
        };
    }

    // A fresh OTP for the address, asked for as the login screen asks.
    void issueOtp()
    {
        login.email = address;
        bool answered = false;
        QObject context;
        SendOTPCall::send(
            login, true, &context,
            [&answered](const ServiceResult&, const std::optional<LoginGetOTPResponseModel>&) { answered = true; });
        QTRY_VERIFY(answered);
    }

    Outcome exchange(const Endpoint& endpoint)
    {
        Outcome outcome;
        QObject context;
        endpoint.send(&context, [&outcome](bool ok, const QString& text) {
            ++outcome.answers;
            outcome.ok = ok;
            outcome.failureText = text;
        });
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a bare return, which would not compile
        // in one that returns an Outcome; the lambda takes that return. After a timeout execution
        // goes on below with answers still 0.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.answers > 0, 15000); }();
        // Exactly once: nothing more arrives a moment later.
        QTest::qWait(20);
        return outcome;
    }

private slots:
    void initTestCase()
    {
        CredentialStore::shared().setServiceName(QStringLiteral("tst_faultmatrix"));
        CredentialStore::shared().setTimeoutMs(1000);
        Reachability::setOverride(std::nullopt);
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
        // kTimeoutMs has to stay well below the 15 seconds that exchange() waits, or a fault that
        // ends in a timeout would show as no answer.
        WShandler::shared().setTimeoutsForTesting(kTimeoutMs, kTimeoutMs);
        userId = service->createUser(
            address, {{"first_name", "Asha"}, {"last_name", "Patil"}, {"mobile", "9812309876"}, {"gender", "female"}});
        QVariantMap stored = service->userRecord(userId);
        stored.insert("token", service->tokenForUser(userId));
        UserModel(stored).saveUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), true);
        const DetailTestData::Stored draft =
            DetailTestData::store(*service, userId, false, DetailTestData::fullRecord());
        grievanceId = draft.id;
        QVERIFY(!grievanceId.isEmpty());

        login.email = address;
        profile.firstName = QStringLiteral("Asha");
        profile.lastName = QStringLiteral("Patil");
        profile.email = address;
        profile.mobileNo = QStringLiteral("9812309876");
        list.pageOffset = QStringLiteral("1");
        details.id = grievanceId;
        grievance.isdraft = true;
    }
    void cleanupTestCase()
    {
        UserDefaults::standard().removeObject(QStringLiteral("isUserLoggedIn"));
        UserModel::removeUserDetail();
        WShandler::shared().setTimeoutsForTesting(0, 0);
    }

    // Rows carry two indexes, since an Endpoint holds a std::function and would have to be a
    // registered metatype to travel in a column. Row e = 1, f = 0 is labelled verify-otp plus the
    // first fault's name, and the test looks both up again with at(1) and at(0).
    void everyEndpointUnderEveryFault_data()
    {
        QTest::addColumn<int>("endpoint");
        QTest::addColumn<int>("fault");
        const QList<Endpoint> all = endpoints();
        const QList<Fault> kinds = faults();
        for (int e = 0; e < all.size(); ++e) {
            for (int f = 0; f < kinds.size(); ++f)
                QTest::addRow("%s, %s", all.at(e).name, kinds.at(f).name) << e << f;
        }
    }
    void everyEndpointUnderEveryFault()
    {
        QFETCH(int, endpoint);
        QFETCH(int, fault);
        const Endpoint call = endpoints().at(endpoint);
        const Fault how = faults().at(fault);
        service->reset();
        BannerPresenter::clearHistory();
        // An OTP login of an earlier row gave the user a new token.
        CredentialStore::shared().setToken(service->tokenForUser(userId));
        // Only the exchange under test fails (verify-otp first asks for its OTP).
        service->setFailure(QString::fromLatin1(call.name), how.failure);

        const Outcome failed = exchange(call);
        QCOMPARE(failed.answers, 1);
        QVERIFY(!failed.ok);
        QCOMPARE(failed.failureText, how.banner);

        service->clearFailures();
        BannerPresenter::clearHistory();
        // A delayed request is still answered by the service meanwhile; let it finish first.
        if (how.failure.kind == FailureKind::Delay)
            QTest::qWait(how.failure.delayMs);
        // The same closure is used again, and with it the same model or list owner, so a busy
        // state left behind by the failed exchange would show up here as a missing answer or a
        // failure.
        const Outcome again = exchange(call);
        QCOMPARE(again.answers, 1);
        QVERIFY2(again.ok, qPrintable(again.failureText));
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
