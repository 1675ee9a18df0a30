#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/Localization.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/InformerDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"
#include "RegisterGrievance/Core/VictimDetailsWebserviceModel.h"
#include "RegisterGrievance/Core/VictimIdentificationWebserviceModel.h"
#include "RegisterGrievance/Core/VictimResidentialAddressWebserviceModel.h"

#include <QtTest>

namespace {

struct ListCase {
    const MasterDataList* list;
    QString listKey;
    QVariantMap parameters; // as sent with the filter {"27", "490"}
};

// Every master-data list of the steps, by name.
const QMap<QString, ListCase>& lists()
{
    const QVariantMap language{{"language", "default"}};
    static const QMap<QString, ListCase> all{
        {"categories", {&MasterDataLists::victimCategory, "category", {}}},
        {"documents", {&MasterDataLists::documents, "documentlist", language}},
        {"nationalities", {&MasterDataLists::nationality, "countrylist", language}},
        {"states", {&MasterDataLists::states, "statelist", language}},
        {"districts", {&MasterDataLists::districts, "districtlist", {{"language", "default"}, {"stateid", "27"}}}},
        {"talukas", {&MasterDataLists::talukas, "talukalist", {{"language", "default"}, {"districtid", "27"}}}},
        {"pincodes",
         {&MasterDataLists::pincodes,
          "pincodelist",
          {{"language", "default"}, {"stateid", "27"}, {"districtid", "490"}}}},
        {"natures", {&MasterDataLists::natureOfGrievance, "natureofgrivience", language}},
        {"police stations",
         {&MasterDataLists::policeStations,
          "policestationlist",
          {{"language", "default"}, {"stateid", "27"}, {"districtid", "490"}, {"talukaid", ""}}}},
    };
    return all;
}

} // namespace

class TestStepModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(LocalizationParam::shared().loadLocalization()); }
    void init() { BannerPresenter::clearHistory(); }

    void newModelsStartEmpty()
    {
        const VictimResidentialAddressWebserviceModel address;
        QCOMPARE(address.language, QString(""));
        const GrievanceDetailsWebserviceModel details;
        // This flag and isdraft further down must start set, while the other flags checked here
        // must read as false.
        QVERIFY(details.fir_victim_condition);
        QVERIFY(!details.firRegistered);
        QVERIFY(!details.firSanctionNo);
        QVERIFY(details.documentModels.isEmpty() && details.removeFiles.isEmpty());
        const VictimDetailsWebserviceModel victim;
        QVERIFY(!victim.isMiddleNameChange);
        const RegisterGrievanceContainerWebserviceModel grievance;
        QVERIFY(grievance.isdraft);
        QVERIFY(!grievance.isEdited);
        // With no step stored yet, stepModels() gives an empty list rather than a list of null
        // entries.
        QVERIFY(grievance.id_SaveAsDraft.isEmpty());
        QVERIFY(grievance.stepModels().isEmpty());
    }

    void informerClearFields_data()
    {
        QTest::addColumn<bool>("keepIdentity");
        QTest::newRow("keep identity") << true;
        QTest::newRow("clear identity") << false;
    }
    void informerClearFields()
    {
        QFETCH(bool, keepIdentity);
        InformerDetailsWebserviceModel m;
        // Each field gets a marker first, so a field that was cleared can be told from one left
        // alone.
        for (QString* f : {&m.ngoId, &m.ngoPanNo, &m.firstName, &m.middleName, &m.lastName, &m.landline, &m.email,
                           &m.mobileNo, &m.ngo_name})
            *f = "x";
        m.clearFields(keepIdentity);
        // Middle name and landline go whatever keepIdentity says. A null QString equals an empty
        // one, so these checks accept either.
        QCOMPARE(m.middleName, QString());
        QCOMPARE(m.landline, QString());
        const QString identity = keepIdentity ? "x" : "";
        QCOMPARE(m.firstName, identity);
        QCOMPARE(m.lastName, identity);
        QCOMPARE(m.email, identity);
        QCOMPARE(m.mobileNo, identity);
        // The three NGO fields survive both ways. Joining them tests all at once: had one been
        // cleared, the result would be "xx".
        QCOMPARE(m.ngoId + m.ngoPanNo + m.ngo_name, QString("xxx"));
    }

    void victimClearFieldsAndMiddleNameRule_data()
    {
        QTest::addColumn<bool>("keepIdentity");
        QTest::addColumn<QString>("middleName");
        QTest::addColumn<bool>("expectedChange");
        // expectedChange is the flag after clearFields. Clearing "Kumar" alters the name and
        // raises it; keeping the name, or clearing one that is already empty, does not.
        QTest::newRow("keep identity") << true << "Kumar" << false;
        QTest::newRow("clear a middle name") << false << "Kumar" << true;
        QTest::newRow("clear an empty middle name") << false << "" << false;
    }
    void victimClearFieldsAndMiddleNameRule()
    {
        QFETCH(bool, keepIdentity);
        QFETCH(QString, middleName);
        QFETCH(bool, expectedChange);
        VictimDetailsWebserviceModel m;
        m.firstName = "Sunita";
        m.lastName = "Devi";
        m.gender = "female";
        m.fatherName = "Ram";
        m.dob = "01-01-1990";
        m.age = "34";
        m.setMiddleName(middleName);
        m.setMiddleName(middleName); // the same value again is no change
        // The flag is read only after the second call, so this says nothing about its value
        // between the two. It must be down here for the later check to show what clearFields did.
        QVERIFY(!m.isMiddleNameChange);
        m.clearFields(keepIdentity);
        // Father's name, date of birth and age are cleared in every row, even when the identity is
        // kept.
        QCOMPARE(m.fatherName + m.dob + m.age, QString());
        QCOMPARE(m.firstName, keepIdentity ? QString("Sunita") : QString());
        QCOMPARE(m.lastName, keepIdentity ? QString("Devi") : QString());
        QCOMPARE(m.gender, keepIdentity ? QString("female") : QString());
        QCOMPARE(m.middleName(), keepIdentity ? middleName : QString());
        QCOMPARE(m.isMiddleNameChange, expectedChange);
    }

    void identificationReset_data()
    {
        QTest::addColumn<bool>("keepContact");
        QTest::newRow("keep contact") << true;
        // Eleven is the nine document fields listed in the test plus the mobile number and the
        // email.
        QTest::newRow("clear all eleven") << false;
    }
    void identificationReset()
    {
        QFETCH(bool, keepContact);
        VictimIdentificationWebserviceModel m;
        // The pointers refer to members of m, and the same list serves to fill the fields and
        // later to check them, so both loops cover the same nine.
        const QList<QString*> documentFields{
            &m.categoryId,   &m.category,     &m.nationalityId,         &m.nationality,        &m.otherId,
            &m.otherIdTitle, &m.otherIdValue, &m.otherIdPlaceOfIssueId, &m.otherIdPlaceOfIssue};
        for (QString* f : documentFields)
            *f = "x";
        m.nearestMobileNo = "9876543210";
        m.email = "a@b.in";
        m.resetIdentification(keepContact);
        for (QString* f : documentFields)
            QCOMPARE(*f, QString());
        // Only the two contact fields depend on keepContact.
        QCOMPARE(m.nearestMobileNo, keepContact ? QString("9876543210") : QString());
        QCOMPARE(m.email, keepContact ? QString("a@b.in") : QString());
    }

    void addressClearKeepsLanguage()
    {
        VictimResidentialAddressWebserviceModel m;
        for (QString* f : {&m.address, &m.stateId, &m.state, &m.districtId, &m.district, &m.talukaId, &m.taluka,
                           &m.pincode, &m.language})
            *f = "x";
        m.clearFields();
        // The joined text is empty only if all eight address parts are, so one leftover "x" fails
        // the check.
        QCOMPARE(m.address + m.stateId + m.state + m.districtId + m.district + m.talukaId + m.taluka + m.pincode,
                 QString());
        QCOMPARE(m.language, QString("x"));
    }

    // The taluka is set to "4201", yet the parameters must carry an empty talukaid. The key itself
    // has to be there, since comparing the maps compares their keys too.
    void policeStationParametersNeverSendTheTaluka()
    {
        GrievanceDetailsWebserviceModel m;
        m.stateId = "27";
        m.districtid = "490";
        m.talukaid = "4201";
        QCOMPARE(m.policeStationParameters(),
                 (QVariantMap{{"language", "default"}, {"stateid", "27"}, {"districtid", "490"}, {"talukaid", ""}}));
    }

    void listParameters_data()
    {
        QTest::addColumn<QString>("list");
        for (const QString& name : lists().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void listParameters()
    {
        QFETCH(QString, list);
        const ListCase c = lists().value(list);
        // Values beyond a list's filter go nowhere; a filter key without a value goes empty.
        QCOMPARE(MasterDataListCall::parameters(*c.list, {"27", "490", "extra"}), c.parameters);
    }

    void dropDownReplies_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("outcome"); // "success", "refused", "500", "empty"
        for (const QString& name : lists().keys())
            for (const char* outcome : {"success", "refused", "500", "empty"})
                QTest::addRow("%s, %s", qPrintable(name), outcome) << name << QString(outcome);
    }
    void dropDownReplies()
    {
        QFETCH(QString, list);
        QFETCH(QString, outcome);
        const ListCase c = lists().value(list);
        QVariantMap reply;
        int status = 200;
        if (outcome == "success") {
            reply = {{"_resultflag", true},
                     {"message", "found"},
                     {c.listKey, QVariantList{QVariantMap{{"id", "7"}, {"value", "Seven"}}}}};
        } else if (outcome == "refused") {
            reply = {{"_resultflag", false}, {"message", "Not now"}, {"errormsg", "wrong text"}};
        } else if (outcome == "500") {
            reply = {{"_resultflag", true}, {"message", "wrong text"}, {"errormsg", "Server down"}};
            status = 500;
        }
        const MasterDataReply received = MasterDataListCall::replyOf(*c.list, ServiceCall::resultOf(reply, status, {}));
        // The core only reports; the screen tells the user.
        QVERIFY(BannerPresenter::history().isEmpty());
        QVERIFY(!received.superseded);
        if (outcome == "success") {
            QVERIFY(received.result.ok && received.response);
            QCOMPARE(received.response->list.size(), 1);
            QCOMPARE(received.response->list.first().id, QString("7"));
            QCOMPARE(received.response->list.first().title, QString("Seven"));
            return;
        }
        QVERIFY(!received.result.ok && !received.response);
        const QString expected = outcome == "refused" ? "Not now"
                                 : outcome == "500"   ? "Server down"
                                                      : "Something strange happened";
        QCOMPARE(received.result.failureText, expected);
    }

    void documentListKeepsPatterns()
    {
        const QVariantMap reply{{"_resultflag", true},
                                {"documentlist", QVariantList{QVariantMap{{"id", "1"},
                                                                          {"value", "Aadhaar Card"},
                                                                          {"regularExpression", "[0-9]{12}"},
                                                                          {"placeHolderString", "12 digits"}}}}};
        const MasterDataReply received =
            MasterDataListCall::replyOf(MasterDataLists::documents, ServiceCall::resultOf(reply, 200, {}));
        QVERIFY(received.response && received.response->list.size() == 1);
        QCOMPARE(received.response->list.first().regexString, QString("[0-9]{12}"));
        QCOMPARE(received.response->list.first().placeHolderString, QString("12 digits"));
    }

    void storeStepModelByKind()
    {
        RegisterGrievanceContainerWebserviceModel grievance;
        auto lodging = std::make_shared<LoginWebserviceModel>();
        auto informer = std::make_shared<InformerDetailsWebserviceModel>();
        auto details = std::make_shared<GrievanceDetailsWebserviceModel>();
        QVERIFY(grievance.storeStepModel({lodging, RegisterGrievanceStepKind::lodging}));
        QVERIFY(grievance.storeStepModel({informer, RegisterGrievanceStepKind::informerDetails}));
        QVERIFY(grievance.storeStepModel({details, RegisterGrievanceStepKind::grievanceDetails}));
        // A model under another kind's field, or none at all, is refused.
        QVERIFY(!grievance.storeStepModel({informer, RegisterGrievanceStepKind::victimDetails}));
        QVERIFY(!grievance.storeStepModel({nullptr, RegisterGrievanceStepKind::victimIdentification}));
        // A refused store must leave its field null.
        QVERIFY(!grievance.victimDetailsModel && !grievance.victimIdentificationModel);

        // Comparing shared pointers compares addresses, so this asks for the very object that was
        // passed in, not an equal copy.
        QCOMPARE(grievance.grienvanceRegistrationModel, lodging);
        QCOMPARE(grievance.grievanceDetailsModel, details);
        // The same object: a later edit on the step reaches the request.
        informer->firstName = "Later";
        QCOMPARE(grievance.informationDetailsModel->firstName, QString("Later"));

        const StepModelList models = grievance.stepModels();
        // Only the filled fields are listed: three models were accepted and the two refused ones
        // add nothing.
        QCOMPARE(models.size(), 3);
        // The lookup goes by type, and a type that isn't in the list gives a null pointer.
        QCOMPARE(firstStepModel<InformerDetailsWebserviceModel>(models), informer);
        QCOMPARE(firstStepModel<LoginWebserviceModel>(models), lodging);
        QVERIFY(!firstStepModel<VictimDetailsWebserviceModel>(models));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file below is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStepModels)
#include "tst_stepmodels.moc"
