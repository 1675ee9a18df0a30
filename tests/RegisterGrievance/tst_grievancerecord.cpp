/*
 * Follows a stored grievance from the service's reply back into the registration form.
 * GrievanceDetailsModel reads a dictionary with the key of the exchange,
 * GrievancePreviewWebServiceModel picks the record out of a reply or gives a failure text, and
 * prefillFromGrievanceDetails spreads the record over the step models, turning file names into
 * documents. Most tests feed dictionaries straight into one of these stages; one goes through the
 * local service with a logged-in user. In many of them a value is the name of its own key, so a
 * value that lands in the wrong field shows itself in the failed comparison.
 */
#include "GrievanceTestData.h"

#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "ComplaintEndpoints.h"
#include "ComplaintStore.h"
#include "Network/EncryptionModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"
#include "RegisterGrievance/Core/MakeDocumentModel.h"

#include <QtTest>

using namespace GrievanceTestData;

namespace {

// Records must be built with the same key that enc used, since text enciphered under a different
// key reads back as empty.
const QString kKey = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");

// The second parameter is there for the row that needs text enciphered under a foreign key.
QString enc(const QString& text, const QString& key = kKey)
{
    return EncryptionModel::shared().encrypt(text, key);
}

// A record dictionary whose every text value is its own reply key, enciphered.
QVariantMap everyKeyNamed()
{
    QVariantMap dict;
    // The table pairs a pointer to a member with its reply key. Only the key matters for filling
    // the dictionary; the test that reads the record back uses both.
    for (const auto& [field, replyKey] : GrievanceDetailsModel::textFields())
        dict.insert(replyKey, enc(replyKey));
    return dict;
}

} // namespace

// The stages are tested in the order the data takes: reading the record, handling the reply,
// fetching it, and refilling the form. One service fixture serves the whole class.
class TestGrievanceRecord : public QObject {
    Q_OBJECT

    std::unique_ptr<DevServiceFixture> service;

private slots:
    void initTestCase()
    {
        // Name and time limit are set before the fixture and the first login, so that whatever
        // uses the credential store later already finds them.
        CredentialStore::shared().setServiceName(QStringLiteral("tst_grievancerecord"));
        CredentialStore::shared().setTimeoutMs(500);
        service = std::make_unique<DevServiceFixture>();
        QVERIFY(LocalizationParam::shared().loadLocalization());
    }
    void init()
    {
        service->reset();
        BannerPresenter::clearHistory();
    }
    // The logged-in user is stored outside this object and would outlast the test. Note the dot in
    // service.reset(): it destroys the fixture, whereas service->reset() in init calls the
    // fixture's own method.
    void cleanupTestCase()
    {
        logOut();
        service.reset();
    }

    void readsEveryKeyDeciphered()
    {
        // The fixed count makes a field added to or dropped from the table show up here, as the
        // loop below would simply follow the table.
        QCOMPARE(GrievanceDetailsModel::textFields().size(), 64);
        const GrievanceDetailsModel record(everyKeyNamed(), kKey);
        for (const auto& [field, replyKey] : GrievanceDetailsModel::textFields())
            QCOMPARE(record.*field, QString(replyKey));
        // A few fields whose names differ from their keys.
        QCOMPARE(record.victimiAge, QString("victimage"));
        QCOMPARE(record.victimDocumentNo, QString("victidocumentno"));
        QCOMPARE(record.grivieceNatureIds, QString("griviecenatureId"));
        QCOMPARE(record.datetimeOfOffence, QString("datetimeooffence"));
    }

    // Text that is not enciphered passes through unchanged and a number becomes text. Null, and
    // cipher text that this key can't open, become empty, so no cipher text reaches the screen.
    void valuesAsTheyCome_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text") << QVariant("Pune") << "Pune";
        QTest::newRow("number") << QVariant(27) << "27";
        QTest::newRow("cipher text") << QVariant(enc("Sunita")) << "Sunita";
        QTest::newRow("cipher text of another key") << QVariant(enc("Sunita", "OTHER-KEY")) << "";
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "";
    }
    void valuesAsTheyCome()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        const GrievanceDetailsModel record(QVariantMap{{"victimfirstname", value}}, kKey);
        QCOMPARE(record.victimFirstName, expected);
        // A key absent from the dictionary gives an empty text.
        QCOMPARE(record.victimLastName, QString(""));
    }

    void statusIsReadAsItCame_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("number 1") << QVariant(1) << true;
        QTest::newRow("text 1") << QVariant("1") << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("text 0") << QVariant("0") << false;
        // An invalid QVariant stands for a reply without the key; the test then leaves "status"
        // out of the dictionary.
        QTest::newRow("missing") << QVariant() << false;
        // Never deciphered: cipher text of "1" is no true.
        QTest::newRow("cipher text") << QVariant(enc("1")) << false;
    }
    void statusIsReadAsItCame()
    {
        QFETCH(QVariant, status);
        QFETCH(bool, expected);
        QVariantMap dict;
        if (status.isValid())
            dict.insert("status", status);
        QCOMPARE(GrievanceDetailsModel(dict, kKey).status, expected);
    }

    // The starting point is a successful reply, and each variant changes just its list. A record
    // is given only if the first entry of "complantdetails" is a dictionary with content;
    // otherwise a successful reply still ends in "No Record Found".
    void complaintDetailsReply_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("givesRecord");
        QTest::addColumn<QString>("expectedFirstName");
        QTest::addColumn<QString>("expectedFailure");
        const QVariantMap entry{{"victimfirstname", enc("Sunita")}, {"status", 1}};
        const QVariantMap ok{{"_resultflag", true}, {"message", "found"}};
        QVariantMap list = ok;
        // The second entry has a different name, so picking the wrong one would fail the
        // comparison.
        list.insert("complantdetails", QVariantList{entry, QVariantMap{{"victimfirstname", "second"}}});
        QVariantMap empty = ok;
        empty.insert("complantdetails", QVariantList{});
        QVariantMap wrongType = ok;
        // A bare dictionary in place of the list is not taken as a list of one.
        wrongType.insert("complantdetails", entry);
        QVariantMap notDictionaries = ok;
        // The second entry would be usable, but the search does not go past a first entry of the
        // wrong type.
        notDictionaries.insert("complantdetails", QVariantList{"x", entry});
        QTest::newRow("first entry") << list << 200 << true << "Sunita"
                                     << "";
        // A success without a record is no grievance to show.
        QVariantMap blank = ok;
        blank.insert("complantdetails", QVariantList{QVariantMap{}});
        QTest::newRow("missing list") << ok << 200 << false << ""
                                      << "No Record Found";
        QTest::newRow("empty list") << empty << 200 << false << ""
                                    << "No Record Found";
        QTest::newRow("dictionary, not a list") << wrongType << 200 << false << ""
                                                << "No Record Found";
        QTest::newRow("first entry no dictionary") << notDictionaries << 200 << false << ""
                                                   << "No Record Found";
        QTest::newRow("empty record") << blank << 200 << false << ""
                                      << "No Record Found";
        // For a refusal the failure text comes from "message"; the "x" in "errormsg" must not
        // appear.
        QTest::newRow("refused") << QVariantMap{{"_resultflag", false},
                                                {"message", "No Record Found"},
                                                {"errormsg", "x"}}
                                 << 200 << false << ""
                                 << "No Record Found";
        // The status outweighs the result flag: with -1001 the reply fails although the flag is
        // true, and the text now comes from "errormsg" instead of "message".
        QTest::newRow("other status") << QVariantMap{{"_resultflag", true}, {"message", "x"}, {"errormsg", "Timed out"}}
                                      << -1001 << false << ""
                                      << "Timed out";
    }
    void complaintDetailsReply()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(int, status);
        QFETCH(bool, givesRecord);
        QFETCH(QString, expectedFirstName);
        QFETCH(QString, expectedFailure);
        // resultOf makes a service result from the dictionary, the status and the key, so the
        // reply handler can be tested without a request.
        const ComplaintDetailsResult result = GrievancePreviewWebServiceModel::handleComplaintDetailsResponse(
            ServiceCall::resultOf(reply, status, kKey), QStringLiteral("7"));
        // The id asked for comes back with failures too, so a caller can tell which request a
        // result belongs to.
        QCOMPARE(result.id, QString("7"));
        QCOMPARE(bool(result.record), givesRecord);
        if (result.record) {
            QCOMPARE(result.record->victimFirstName, expectedFirstName);
            // The one row that gives a record has status 1, so a non-empty name and a true status
            // go together.
            QCOMPARE(result.record->status, !expectedFirstName.isEmpty());
        }
        QCOMPARE(result.failureText, expectedFailure);
        // The owner reports; the screen shows the banner.
        QVERIFY(BannerPresenter::history().isEmpty());
    }

    // The whole path with a real exchange: a user logs in, a complaint of that user is put into
    // the service's store, and the preview fetches it by id. A second user then asks for the same
    // id.
    void fetchedFromTheServiceUnderTheExchangesKey()
    {
        const QString userId = logIn(*service, "record@example.org");
        devservice::StoredComplaint stored;
        // The complaint is tied to the user logged in above; the second half of the test depends
        // on this ownership.
        stored.userId = userId.toStdString();
        stored.submitted = true;
        stored.files = {"a.pdf"};
        stored.record = {{"victimfirstname", "Sunita"}, {"victimaddress", "12, Shivaji Nagar"}, {"firno", "FIR-1"}};
        QVERIFY(service->server().complaints().insert(stored));

        GrievancePreviewWebServiceModel preview;
        // The id is read after the insert, and no id was set here by hand. The same holds for the
        // grievance token compared below.
        preview.id = QString::fromStdString(stored.id);
        std::shared_ptr<GrievanceDetailsModel> record;
        QString failure;
        bool answered = false;
        QObject context;
        // One callback serves both fetches and overwrites record and failure each time. It writes
        // to locals by reference, so they have to live until the last wait is over.
        const auto fetched = [&](const ComplaintDetailsResult& r) {
            answered = true;
            record = r.record;
            failure = r.failureText;
        };
        preview.getComplaintDetails(&context, fetched);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        // The failure text is printed when no record came, which tells a refusal from a service
        // that gave an odd reply.
        QVERIFY2(record, qPrintable(failure));

        // Identity values travelled enciphered, yet read back plain.
        const auto reply = service->lastRequest("get-complaint-details");
        QVERIFY(reply);
        QCOMPARE(record->victimFirstName, QString("Sunita"));
        QCOMPARE(record->victimAddress, QString("12, Shivaji Nagar"));
        QCOMPARE(record->firNo, QString("FIR-1"));
        QCOMPARE(record->id, preview.id);
        QCOMPARE(record->grievanceToken, QString::fromStdString(stored.grievanceToken));
        QVERIFY(record->status);
        // The service holds the files as a list, while the record has them as one text, which
        // prefilling later splits at the commas.
        QCOMPARE(record->files, QString("a.pdf"));
        // The stored record has no middle name, and that reads as empty rather than as an error.
        QCOMPARE(record->victimMiddleName, QString(""));

        // Someone else's grievance is not found.
        logIn(*service, "other@example.org");
        // The flag must be lowered before the second fetch, or the wait would end on the first
        // answer and the checks would see the first user's record.
        answered = false;
        preview.getComplaintDetails(&context, fetched);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QVERIFY(!record);
        QCOMPARE(failure, QString("No Record Found"));
    }

    // The id is looked at first, then the title, then a default. In the first row id "2" gives
    // relief although the title says FIR, and id "3" gives ngo although the title says Victim.
    void reopeningChoices_data()
    {
        QTest::addColumn<QString>("relatedId");
        QTest::addColumn<QString>("relatedTitle");
        QTest::addColumn<QString>("lodgedId");
        QTest::addColumn<QString>("lodgedTitle");
        QTest::addColumn<int>("expectedRelated");
        QTest::addColumn<int>("expectedLodged");
        QTest::newRow("ids win") << "2"
                                 << "FIR"
                                 << "3"
                                 << "Victim" << int(GrievanceRelatedTo::relief) << int(LodgingGrievanceFor::ngo);
        QTest::newRow("titles without ids")
            << ""
            << "Charge Sheet"
            << ""
            << "Victim" << int(GrievanceRelatedTo::chargeSheet) << int(LodgingGrievanceFor::victim);
        // An unknown id with an unknown title, and an empty pair, fall back to fir and informer.
        QTest::newRow("neither") << "9"
                                 << "Other"
                                 << ""
                                 << "" << int(GrievanceRelatedTo::fir) << int(LodgingGrievanceFor::informer);
    }
    void reopeningChoices()
    {
        QFETCH(QString, relatedId);
        QFETCH(QString, relatedTitle);
        QFETCH(QString, lodgedId);
        QFETCH(QString, lodgedTitle);
        QFETCH(int, expectedRelated);
        QFETCH(int, expectedLodged);
        // The values are given in plain text, which the record passes through, so the key plays no
        // part here.
        const GrievanceDetailsModel record(QVariantMap{{"grivienceRelatedforId", relatedId},
                                                       {"grivienceRelatedfor", relatedTitle},
                                                       {"loadGrivienceAsId", lodgedId},
                                                       {"loadGrivienceAs", lodgedTitle}},
                                           kKey);
        RegisterGrievanceContainerWebserviceModel g;
        g.prefillFromGrievanceDetails(record);
        const auto& lodging = g.grienvanceRegistrationModel;
        QVERIFY(lodging);
        QCOMPARE(int(lodging->grievanceRelatedToType), expectedRelated);
        QCOMPARE(int(lodging->logingGrievanceForType()), expectedLodged);
        // The change rule compares with a new model's Informer.
        const bool changed = expectedLodged != int(LodgingGrievanceFor::informer);
        // The first two rows end in ngo and victim, so both flags are raised; the last ends in
        // informer and leaves them down.
        QCOMPARE(lodging->isChangeLogingGrievanceForType_ForVictimDetails, changed);
        QCOMPARE(lodging->isChangeLogingGrievanceForType_ForVictimIdentification, changed);
    }

    void reopeningBuildsSixStepModels_data()
    {
        QTest::addColumn<QString>("lodgedAs");
        QTest::newRow("victim keeps the informer keys") << "2";
        QTest::newRow("ngo takes the ngo keys") << "3";
    }
    void reopeningBuildsSixStepModels()
    {
        QFETCH(QString, lodgedAs);
        // Start with each text field holding its own key name, then overwrite the few whose value
        // is split, read as yes or no, or made into an address.
        QVariantMap dict = everyKeyNamed();
        dict.insert("id", "2042");
        dict.insert("loadGrivienceAsId", lodgedAs);
        // The text is deciphered, split at commas and trimmed, and empty parts are dropped, so " 2
        // ,, 6\n" gives "2" and "6". The titles in the next line end in a comma, which must not
        // add a third entry.
        dict.insert("griviecenatureId", enc(" 2 ,, 6\n"));
        dict.insert("griviecenature", "Domestic violence, Police inaction,");
        dict.insert("isRegisterFIR", "1");
        // "0" and "false" both have to read as no; a check for non-empty text would take them for
        // yes.
        dict.insert("issanctionno", "0");
        dict.insert("placeofoffence", "false");
        // The blank entry between the commas is dropped, leaving two documents out of three parts.
        dict.insert("files", "a.pdf, ,b%20c.png");
        // The blanks and the line break around the base address must go before a file name is
        // appended, or no valid address would result.
        dict.insert("filesBaseUrl", " http://127.0.0.1:1/uploads/f/ \n");
        const GrievanceDetailsModel record(dict, kKey);

        RegisterGrievanceContainerWebserviceModel g;
        g.prefillFromGrievanceDetails(record);
        QCOMPARE(g.id_SaveAsDraft, QString("2042"));
        const StepModelList models = g.stepModels();
        QCOMPARE(models.size(), 6);

        // The step model is found by its type, not by its position in the list, and the pointer is
        // tested before use.
        const auto informer = firstStepModel<InformerDetailsWebserviceModel>(models);
        QVERIFY(informer);
        // Lodged as "3", the contact fields are filled from the ngo keys and the personal name
        // stays empty. Otherwise the informer keys fill the same mobile and email fields and the
        // NGO id stays empty.
        if (lodgedAs == "3") {
            QCOMPARE(informer->ngoId, QString("ngo_id"));
            QCOMPARE(informer->ngoPanNo, QString("ngo_pancard"));
            QCOMPARE(informer->ngo_name, QString("ngo_name"));
            QCOMPARE(informer->mobileNo, QString("ngo_mobile_number"));
            QCOMPARE(informer->email, QString("ngo_email"));
            QCOMPARE(informer->firstName, QString());
        } else {
            QCOMPARE(informer->firstName, QString("informerfirstname"));
            QCOMPARE(informer->middleName, QString("informermiddlename"));
            QCOMPARE(informer->lastName, QString("informerlastname"));
            QCOMPARE(informer->landline, QString("informerlandline"));
            QCOMPARE(informer->mobileNo, QString("informermobile"));
            QCOMPARE(informer->email, QString("informeremail"));
            QCOMPARE(informer->ngoId, QString());
        }

        const auto victim = firstStepModel<VictimDetailsWebserviceModel>(models);
        QCOMPARE(victim->firstName + victim->middleName() + victim->lastName,
                 QString("victimfirstnamevictimmiddlenamevictimlastname"));
        // Prefilling leaves the middle name marked as changed, as the name did not come from
        // typing but the flag is raised all the same.
        QVERIFY(victim->isMiddleNameChange);
        QCOMPARE(victim->fatherName + victim->dob + victim->age + victim->gender,
                 QString("victimfathernamevictimdobvictimagevictimgender"));

        const auto identification = firstStepModel<VictimIdentificationWebserviceModel>(models);
        QCOMPARE(identification->nearestMobileNo, QString("victimmobile"));
        QCOMPARE(identification->email, QString("victimemail"));
        // Title and id are compared as one text with a bar between them, so a swapped pair fails.
        QCOMPARE(identification->category + "|" + identification->categoryId,
                 QString("victimcategory|victimcategoryId"));
        QCOMPARE(identification->nationality + "|" + identification->nationalityId,
                 QString("nationality|nationalityId"));
        QCOMPARE(identification->otherId + "|" + identification->otherIdTitle,
                 QString("victimdoctypeId|victimdoctype"));
        QCOMPARE(identification->otherIdValue, QString("victidocumentno"));
        QCOMPARE(identification->otherIdPlaceOfIssue + "|" + identification->otherIdPlaceOfIssueId,
                 QString("placeofissue|placeofissueId"));

        const auto address = firstStepModel<VictimResidentialAddressWebserviceModel>(models);
        QCOMPARE(address->address, QString("victimaddress"));
        QCOMPARE(address->state + "|" + address->stateId, QString("victimstate|victimStateId"));
        QCOMPARE(address->district + "|" + address->districtId, QString("victimdistrict|victimDistrictId"));
        QCOMPARE(address->taluka + "|" + address->talukaId, QString("victimtaluka|victimTalukaId"));
        QCOMPARE(address->pincode, QString("victimpincode"));
        QCOMPARE(address->language, QString(""));

        const auto details = firstStepModel<GrievanceDetailsWebserviceModel>(models);
        QCOMPARE(details->natureOfGrievanceIds, (QStringList{"2", "6"}));
        QCOMPARE(details->natureOfGrievance, (QStringList{"Domestic violence", "Police inaction"}));
        QCOMPARE(details->problem, QString("griviecedescription"));
        // The three texts "1", "0" and "false" arrive here as one yes and two noes; the last one
        // comes from "placeofoffence".
        QVERIFY(details->firRegistered);
        QVERIFY(!details->firSanctionNo);
        QVERIFY(!details->fir_victim_condition);
        QCOMPARE(details->firNo + details->dateOfFIR, QString("firnofirdate"));
        QCOMPARE(details->sanctionNo + details->sanctionAmount + details->sanctionDate,
                 QString("sanctionnosanctionamountsanctiondate"));
        QCOMPARE(details->dateAndTimeOfOffense, QString("datetimeooffence"));
        QCOMPARE(details->fir_victim_state + "|" + details->fir_victim_stateId,
                 QString("placeofoffenceStates|placeofoffenceStatesId"));
        QCOMPARE(details->fir_victim_district + "|" + details->fir_victim_districtId,
                 QString("placeofoffenceDistrict|placeofoffenceDistrictId"));
        QCOMPARE(details->nearestPoliceStation + "|" + details->nearestPoliceStationId,
                 QString("nearestpolicestation|nearestpolicestationId"));
        // A freshly reopened grievance has no files marked for removal yet.
        QVERIFY(details->removeFiles.isEmpty());
        // The ids for the place of offence go into the fir_victim fields checked above; these
        // three similar fields stay empty.
        QCOMPARE(details->stateId + details->districtid + details->talukaid, QString());

        QCOMPARE(details->documentModels.size(), 2);
        const DocumentModel& first = details->documentModels.at(0);
        // The address is the trimmed base directly followed by the file name.
        QCOMPARE(first.url, QUrl("http://127.0.0.1:1/uploads/f/a.pdf"));
        QCOMPARE(first.fileLastPathName, QString("a.pdf"));
        QVERIFY(first.isEditModeOpen);
        // The title is the decoded form, so "b%20c.png" is shown with a blank.
        QCOMPARE(details->documentModels.at(1).title, QString("b c.png"));
        // Both documents are files the service already has, so none of them is listed for sending
        // with the registration.
        QVERIFY(g.registrationDocuments().isEmpty());
    }

    // Names and base address are both needed. The first record has names but a base that is blank
    // after trimming; the second has a base but no name left once " , " is split and trimmed.
    void filesWithoutBaseGiveNoDocuments()
    {
        const GrievanceDetailsModel record(QVariantMap{{"files", "a.pdf,b.pdf"}, {"filesBaseUrl", " \n"}}, kKey);
        RegisterGrievanceContainerWebserviceModel g;
        g.prefillFromGrievanceDetails(record);
        QVERIFY(g.grievanceDetailsModel->documentModels.isEmpty());
        const GrievanceDetailsModel noFiles(QVariantMap{{"files", " , "}, {"filesBaseUrl", "http://h/"}}, kKey);
        g.prefillFromGrievanceDetails(noFiles);
        QVERIFY(g.grievanceDetailsModel->documentModels.isEmpty());
    }

    void makeDocumentModelTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expectedUrl"); // "" for no address
        QTest::addColumn<QString>("expectedTitle");
        QTest::newRow("base with slash") << "scan.pdf"
                                         << "http://h/uploads/ab/"
                                         << "http://h/uploads/ab/scan.pdf"
                                         << "scan.pdf";
        QTest::newRow("base without slash, joined as it is") << "x.pdf"
                                                             << "http://h/u"
                                                             << "http://h/ux.pdf"
                                                             << "ux.pdf";
        QTest::newRow("percent-encoded name") << "a%20b.pdf"
                                              << "http://h/"
                                              << "http://h/a%20b.pdf"
                                              << "a b.pdf";
        // The joined text is parsed strictly, so a raw blank gives no address and hence no title.
        // A name has to arrive already encoded, as in the row above.
        QTest::newRow("blank in the name") << "a b.pdf"
                                           << "http://h/"
                                           << ""
                                           << "";
        // "%zz" is no valid escape and is refused instead of being repaired.
        QTest::newRow("stray percent") << "%zz.pdf"
                                       << "http://h/"
                                       << ""
                                       << "";
        // An empty name leaves the folder address as it is, and a path that ends in a slash has no
        // last part to use as title.
        QTest::newRow("base ending in a folder only") << ""
                                                      << "http://h/u/"
                                                      << "http://h/u/"
                                                      << "";
    }
    void makeDocumentModelTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, expectedUrl);
        QFETCH(QString, expectedTitle);
        const DocumentModel document = makeDocumentModel(name, base);
        QCOMPARE(document.url.toString(QUrl::FullyEncoded), expectedUrl);
        QCOMPARE(document.title, expectedTitle);
        // The name is kept exactly as given, even where no address came out of it, so the file can
        // still be identified.
        QCOMPARE(document.fileLastPathName, name);
        QVERIFY(document.isEditModeOpen);
        // Type and key stay empty for a stored file: the whole name, ending included, is in the
        // title, and upload keys are for new documents.
        QCOMPARE(document.type, QString());
        QCOMPARE(document.key, QString());
        QCOMPARE(document.mimeType, QString("*/*"));
        QVERIFY(!document.document.isValid());
    }
};

// No window system is needed, so the guiless main is enough. The moc file is included at the end
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestGrievanceRecord)
#include "tst_grievancerecord.moc"
