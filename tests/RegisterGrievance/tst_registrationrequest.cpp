/*
 * Sends filled grievances through submit() to a development service run by the test and checks
 * both ends: the fields and files of the request, and the record the service keeps from it. One
 * DevServiceFixture serves the whole run, while init() resets it and logs in a new user before
 * each case. Results are then looked up by that user's id. The request helpers read the last
 * request to kEndpoint, so they have to run before another submission replaces it. Expected keys
 * come from lists grouped by step, and expected values from a single map covering all the groups.
 */
#include "GrievanceTestData.h"

#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "ComplaintStore.h"
#include "DevService/HttpProbe.h"
#include "Network/EncryptionModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace GrievanceTestData;
using nlohmann::json;

namespace {

// One string selects the recorded request, the injected failure and the request count. If it
// differed from the name the model posts to, sentGrievanceData() would return null and injected
// failures would not reach the submission.
const QString kEndpoint = QStringLiteral("grivience-registration");

// "grievance_data" keys that must arrive enciphered.
const QStringList kEncrypted{"userid",           "informerfirstname", "informermiddlename", "informerlastname",
                             "informerlandline", "informermobile",    "informeremail",      "ngo_id",
                             "ngo_pancard",      "ngo_name",          "ngo_mobile_number",  "ngo_email",
                             "victimfirstname",  "victimmiddlename",  "victimlastname",     "victimfathername",
                             "victimdob",        "victimage",         "victimmobile",       "victimemail",
                             "victimdoctype",    "victidocumentno",   "placeofissue",       "victimaddress",
                             "removeFiles"};

// Present even when no step model is filled, as localParameterRules() checks on a fresh grievance.
// "id" is not listed because it is sent only once a draft id is held.
const QStringList kBase{"language", "access_token", "isdraft", "userid"};
// These lists are compared literally with the JSON keys, so their spelling is that of the request.
// Changing a spelling here alone breaks the comparison.
const QStringList kLodging{"grivienceRelatedfor", "loadGrivienceAs"};
const QStringList kInformer{"informerfirstname", "informermiddlename", "informerlastname",
                            "informerlandline",  "informermobile",     "informeremail"};
// For an NGO, step 2 sends these keys in place of the informer keys, not beside them. The expected
// mobile number and mail address are the same in both groups.
const QStringList kNgo{"ngo_id", "ngo_pancard", "ngo_name", "ngo_mobile_number", "ngo_email"};
// victimgender is not in kEncrypted, so it must arrive readable while the other keys of this group
// arrive enciphered.
const QStringList kVictim{"victimfirstname", "victimmiddlename", "victimlastname", "victimfathername",
                          "victimdob",       "victimage",        "victimgender"};
const QStringList kIdentification{"victimmobile", "victimemail",    "victimdoctype", "victidocumentno",
                                  "placeofissue", "victimcategory", "nationality"};
// Only victimaddress is enciphered in this group; the ids and the pincode travel as readable text.
const QStringList kAddress{"victimaddress", "victimstate", "victimdistrict", "victimtaluka", "victimpincode"};
const QStringList kDetails{"griviecenature",     "griviecedescription",  "isRegisterFIR",    "firno",
                           "firdateandtime",     "issanctionno",         "sanctionno",       "sanctionamount",
                           "datetimeooffence",   "placeofoffence",       "fir_victim_state", "fir_district",
                           "datetimeofsanction", "nearestpolicestation", "removeFiles"};

// What the service must read for each key of the filled grievance (numbers as JSON numbers).
QVariantMap expectedPlain(LodgingGrievanceFor lodgedAs, const QString& userId, bool draft)
{
    // Covers the keys of all the cases; the test looks up just those that were sent, so entries
    // for absent steps do no harm. The value's type counts: the int 1 demands a JSON number, the
    // text "2" a JSON string. loadGrivienceAs is one above the enum value, so an enum value of 0
    // is sent as "1". access_token is left out because the test checks it separately.
    return {
        {"language", "default"},
        {"isdraft", draft ? "true" : "false"},
        {"userid", userId},
        {"grivienceRelatedfor", "2"},
        {"loadGrivienceAs", QString::number(int(lodgedAs) + 1)},
        {"informerfirstname", "Asha"},
        {"informermiddlename", "K"},
        {"informerlastname", "Patil"},
        {"informerlandline", "02025531234"},
        {"informermobile", "9876543210"},
        {"informeremail", "asha@example.org"},
        {"ngo_id", "NGO-77"},
        {"ngo_pancard", "ABCDE1234F"},
        {"ngo_name", "Sahyog Trust"},
        {"ngo_mobile_number", "9876543210"},
        {"ngo_email", "asha@example.org"},
        {"victimfirstname", "Sunita"},
        {"victimmiddlename", "Ram"},
        {"victimlastname", "Devi"},
        {"victimfathername", "Ram Prasad"},
        {"victimdob", "12-03-1990"},
        {"victimage", "34"},
        {"victimgender", "female"},
        {"victimmobile", "9123456780"},
        {"victimemail", "sunita@example.org"},
        {"victimdoctype", "1"},
        {"victidocumentno", "123412341234"},
        {"placeofissue", "27"},
        {"victimcategory", "3"},
        {"nationality", "101"},
        {"victimaddress", "12, Shivaji Nagar"},
        {"victimstate", "27"},
        {"victimdistrict", "490"},
        {"victimtaluka", "4201"},
        {"victimpincode", "411001"},
        {"griviecenature", "2,6"},
        {"griviecedescription", "No action taken on the complaint."},
        {"isRegisterFIR", 1},
        {"firno", "FIR-42/2024"},
        {"firdateandtime", "01-02-2024"},
        {"issanctionno", 0},
        {"sanctionno", ""},
        {"sanctionamount", ""},
        {"datetimeooffence", ""},
        {"placeofoffence", 1},
        {"fir_victim_state", ""},
        {"fir_district", ""},
        {"datetimeofsanction", ""},
        {"nearestpolicestation", "7002"},
        {"removeFiles", ""},
    };
}

json sentGrievanceData(const DevServiceFixture& service)
{
    const auto request = service.lastRequest(kEndpoint);
    // nullptr turns into a JSON null, so the caller's is_object() check fails in an orderly way
    // when no request was recorded.
    if (!request)
        return nullptr;
    // The last argument of parse() switches exceptions off. Malformed text then gives a discarded
    // value, for which is_object() is false too.
    for (const auto& part : request->parts)
        if (part.name == "grievance_data")
            return json::parse(part.content, nullptr, false);
    return nullptr;
}

// Describes each uploaded file as name=filename:size, for example "document[1]=note.txt:11", in
// the order of the parts. A part counts as a file when it has a filename, which keeps the
// grievance_data field out of the list.
QStringList sentFileParts(const DevServiceFixture& service)
{
    QStringList names;
    const auto request = service.lastRequest(kEndpoint);
    if (!request)
        return names;
    for (const auto& part : request->parts)
        if (!part.filename.empty())
            names << QString::fromStdString(part.name + "=" + part.filename + ":" + std::to_string(part.size));
    return names;
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. The fixture is held by pointer so that initTestCase() can create it after
// the credential store is set up.
class TestRegistrationRequest : public QObject {
    Q_OBJECT

    std::unique_ptr<DevServiceFixture> service;
    // Shared by the tests of this class. Writing a name a second time replaces the earlier
    // content.
    QTemporaryDir files;
    // Renewed by init() and used by onlyComplaint(). A test that logs in someone else without
    // assigning the result keeps looking at the first user's grievances.
    QString userId;

    // Comparing the written length catches a short write. qFatal() ends the run because QVERIFY
    // returns without a value and so cannot be used in a function that returns a string. The file
    // is closed on return, before a submission reads it.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write a test file");
        return file.fileName();
    }

    // Describes a document that lies on disk, with no image in memory. The key becomes the name of
    // the multipart part, as the checks on sentFileParts() show.
    DocumentModel fileDocument(const QString& path, const QString& title, const QString& type, const QString& key)
    {
        DocumentModel document;
        document.url = QUrl::fromLocalFile(path);
        document.title = title;
        document.type = type;
        document.key = key;
        return document;
    }

    // Returns nothing both for no grievance and for more than one. A resubmission that added a
    // second record instead of updating the first would therefore fail the caller's check.
    std::optional<devservice::StoredComplaint> onlyComplaint() const
    {
        const auto stored = service->server().complaints().forUser(userId.toStdString());
        if (stored.size() != 1)
            return std::nullopt;
        return stored.front();
    }

private slots:
    // When a check fails here, Qt Test runs none of the test functions, so they can use the
    // service pointer without testing it. The localized texts have to be loaded before the offline
    // case compares its message with localizedString().
    void initTestCase()
    {
        QVERIFY(LocalizationParam::shared().loadLocalization());
        CredentialStore::shared().setServiceName(QStringLiteral("tst_registrationrequest"));
        CredentialStore::shared().setTimeoutMs(500);
        service = std::make_unique<DevServiceFixture>();
        QVERIFY(files.isValid());
    }
    void init()
    {
        // Runs before every data row as well as every plain test. State is cleared here and not at
        // the end of a test, because a failed check returns early and would leave the offline
        // override set for the next case.
        service->reset();
        Reachability::setOverride(std::nullopt);
        BannerPresenter::clearHistory();
        // A user of its own for every case, so each finds only its own grievances.
        static int users = 0;
        userId = logIn(*service, QStringLiteral("user%1@example.org").arg(++users));
    }
    // service.reset() destroys the fixture, whereas service->reset() in init() calls the fixture's
    // own method and keeps it alive.
    void cleanupTestCase()
    {
        logOut();
        service.reset();
    }

    void parametersAsTheServiceReadsThem_data()
    {
        QTest::addColumn<QList<int>>("steps"); // step models present, 1 to 6
        QTest::addColumn<int>("lodgedAs");
        QTest::addColumn<bool>("draft");
        QTest::addColumn<QStringList>("expectedKeys");
        const int informer = int(LodgingGrievanceFor::informer);
        const int victim = int(LodgingGrievanceFor::victim);
        const int ngo = int(LodgingGrievanceFor::ngo);
        // This row and the next differ only in the lodging choice: the same step 2 model gives the
        // informer keys here and the NGO keys there.
        QTest::newRow("informer draft on step 2")
            << QList<int>{1, 2} << informer << true << (kBase + kLodging + kInformer);
        QTest::newRow("ngo draft on step 2") << QList<int>{1, 2} << ngo << true << (kBase + kLodging + kNgo);
        // A victim has no step 2 model, so neither informer nor NGO keys may appear.
        QTest::newRow("victim from the start, draft on step 3")
            << QList<int>{1, 3} << victim << true << (kBase + kLodging + kVictim);
        // The parameters follow the models that are present. With the step 2 model still held, its
        // informer keys are sent even though the lodging choice is now victim.
        QTest::newRow("victim chosen after step 2 was stored")
            << QList<int>{1, 2, 3} << victim << true << (kBase + kLodging + kInformer + kVictim);
        // The one row with step 6 and without the draft mark, so it alone reaches the check of the
        // stored titles further down.
        QTest::newRow("whole grievance submitted")
            << QList<int>{1, 2, 3, 4, 5, 6} << informer << false
            << (kBase + kLodging + kInformer + kVictim + kIdentification + kAddress + kDetails);
    }
    void parametersAsTheServiceReadsThem()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, lodgedAs);
        QFETCH(bool, draft);
        QFETCH(QStringList, expectedKeys);
        RegisterGrievanceContainerWebserviceModel g;
        fill(g, LodgingGrievanceFor(lodgedAs));
        // fill() sets all the models and this removes those the row does not name. The parameter
        // is auto& because the models differ in type. Step 1 is not passed through it, so the
        // lodging keys are expected in every row.
        const auto keepOnly = [&](int step, auto& model) {
            if (!steps.contains(step))
                model.reset();
        };
        keepOnly(2, g.informationDetailsModel);
        keepOnly(3, g.victimDetailsModel);
        keepOnly(4, g.victimIdentificationModel);
        keepOnly(5, g.victimResidentialAddressModel);
        keepOnly(6, g.grievanceDetailsModel);
        g.isdraft = draft;

        const SubmitOutcome outcome = submit(g);
        // completed is true for a refused submission too, as replyHandling() shows. Success has to
        // be read from reply, which is checked next with the failure text as its message.
        QVERIFY(outcome.completed);
        QVERIFY2(outcome.reply, qPrintable(outcome.failureText));
        QVERIFY(outcome.reply->value("_resultflag").toBool());
        QVERIFY(!outcome.reply->value("message").toString().isEmpty());

        const json sent = sentGrievanceData(*service);
        QVERIFY(sent.is_object());
        QStringList keys;
        for (const auto& [name, value] : sent.items())
            keys << QString::fromStdString(name);
        // The expected keys are joined group by group, while the JSON object has an order of its
        // own. Sorting both removes that difference, and comparing whole lists also catches a key
        // that should not have been sent.
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        QVERIFY(sentFileParts(*service).isEmpty());

        const QVariantMap plain = expectedPlain(LodgingGrievanceFor(lodgedAs), userId, draft);
        const QString key = QString::fromStdString(sent["access_token"].get<std::string>());
        // fromString() gives a null UUID for text that is not one, so this check proves the token
        // has UUID form.
        QVERIFY(QUuid::fromString(key) != QUuid());
        for (const QString& name : std::as_const(keys)) {
            if (name == "access_token")
                continue;
            const json& value = sent[name.toStdString()];
            const QVariant expected = plain.value(name);
            if (kEncrypted.contains(name)) {
                // Deciphering must give the plain value, and the text in the request must differ
                // from it. The second check leaves out blanks, since a blank is sent without
                // enciphering: removeFiles is "" on both sides here.
                QCOMPARE(service->decryptedField(kEndpoint, "grievance_data." + name), expected.toString());
                if (!expected.toString().isEmpty())
                    QVERIFY2(value.get<std::string>() != expected.toString().toStdString(), qPrintable(name));
            } else if (expected.typeId() == QMetaType::Int) {
                // The type is checked before the value because get<int>() would also convert a
                // boolean or a fraction, and would throw on a string.
                QVERIFY2(value.is_number_integer(), qPrintable(name));
                QCOMPARE(value.get<int>(), expected.toInt());
            } else {
                QVERIFY2(value.is_string(), qPrintable(name));
                QCOMPARE(QString::fromStdString(value.get<std::string>()), expected.toString());
            }
        }

        // The service keeps it for this user, with titles for the ids.
        const auto stored = onlyComplaint();
        QVERIFY(stored);
        QCOMPARE(stored->submitted, !draft);
        // The request carried the id "2" and the record holds its title. Likewise 490 becomes
        // "Pune", and the list "2,6" becomes two titles joined by a comma.
        QCOMPARE(stored->record.value("grivienceRelatedfor", ""), std::string("Relief"));
        if (steps.contains(6)) {
            QCOMPARE(stored->record.value("victimdistrict", ""), std::string("Pune"));
            QCOMPARE(stored->record.value("griviecenature", ""), std::string("Domestic violence,Police inaction"));
            QCOMPARE(stored->record.value("nearestpolicestation", ""), std::string("Kothrud Police Station"));
            // Sent as the number 1 but kept as text. value() with a string default would throw if
            // the record held a number.
            QCOMPARE(stored->record.value("isRegisterFIR", ""), std::string("1"));
        }
    }

    // Looks at makeRegistrationParameters() without sending anything. One grievance goes through
    // the states in turn: empty, with an id, filled, and last with no user logged in.
    void localParameterRules()
    {
        RegisterGrievanceContainerWebserviceModel g;
        const QString key = EncryptionModel::makeRequestKey();
        QVariantMap d = g.makeRegistrationParameters(key).value("grievance_data").toMap();
        // keys() returns the names in ascending order, so the expected list has to be
        // alphabetical.
        QCOMPARE(d.keys(), (QStringList{"access_token", "isdraft", "language", "userid"}));
        // The flag is text, not a boolean, and a fresh grievance counts as a draft.
        QCOMPARE(d["isdraft"].typeId(), QMetaType::QString);
        QCOMPARE(d["isdraft"].toString(), QString("true"));
        QCOMPARE(d["access_token"].toString(), key);

        // "id" is sent exactly as held, blanks included; only "" leaves it out.
        g.id_SaveAsDraft = " ";
        QCOMPARE(g.makeRegistrationParameters(key).value("grievance_data").toMap().value("id").toString(),
                 QString(" "));

        fill(g, LodgingGrievanceFor::informer);
        // The two names are joined to "a.pdf,b.png" before enciphering, and the key handed to
        // makeRegistrationParameters() deciphers them. An emptied list of nature ids reads as
        // blank text.
        g.grievanceDetailsModel->removeFiles = QStringList{"a.pdf", "b.png"};
        g.grievanceDetailsModel->natureOfGrievanceIds.clear();
        d = g.makeRegistrationParameters(key).value("grievance_data").toMap();
        QCOMPARE(EncryptionModel::shared().decrypt(d["removeFiles"].toString(), key), QString("a.pdf,b.png"));
        QCOMPARE(d["griviecenature"].toString(), QString(""));
        QCOMPARE(d["isRegisterFIR"].typeId(), QMetaType::Int);

        // Without a stored user the user id is blank, so it is not enciphered.
        logOut();
        // The map is built anew because the user is looked up when the parameters are made, not
        // when the grievance is filled.
        QCOMPARE(g.makeRegistrationParameters(key).value("grievance_data").toMap().value("userid").toString(),
                 QString(""));
    }

    // Follows one grievance through its life: saved with two files, read back, prefilled into a
    // new model, one file exchanged, submitted, and refused when sent again. Later stages use the
    // id and file address obtained from earlier ones.
    void draftWithDocumentsThenReopenedAndSubmitted()
    {
        RegisterGrievanceContainerWebserviceModel draft;
        fill(draft, LodgingGrievanceFor::informer);
        // Just under the service's document limit, over what it keeps in memory.
        const QByteArray big(4 * 1024 * 1024 + 7, 'p');
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // This document has an image in memory and no file on disk, so its name "photo.png" can
        // come only from title and type.
        DocumentModel photo;
        photo.document = image;
        photo.title = "photo";
        photo.type = "png";
        photo.mimeType = "image/png";
        photo.key = "document[1]";
        draft.grievanceDetailsModel->documentModels = {
            fileDocument(writeFile("scan.pdf", big), "scan", "pdf", "document[0]"), photo};
        QVERIFY(submit(draft).reply);
        QCOMPARE(sentFileParts(*service).size(), 2);
        // Only the scan is checked with its size, 4 * 1024 * 1024 + 7 = 4194311 bytes. The photo's
        // size depends on how the image is encoded.
        QCOMPARE(sentFileParts(*service).first(), QStringLiteral("document[0]=scan.pdf:%1").arg(big.size()));

        auto stored = onlyComplaint();
        QVERIFY(stored);
        QVERIFY(!stored->submitted);
        QCOMPARE(stored->files, (std::vector<std::string>{"scan.pdf", "photo.png"}));

        // Reopen it as the detail screen does.
        GrievancePreviewWebServiceModel preview;
        preview.id = QString::fromStdString(stored->id);
        std::shared_ptr<GrievanceDetailsModel> record;
        QString failure;
        bool answered = false;
        // Declared after the variables that the callback writes to by reference, so it is
        // destroyed before them if a check returns early.
        QObject context;
        preview.getComplaintDetails(&context, [&](const ComplaintDetailsResult& r) {
            answered = true;
            record = r.record;
            failure = r.failureText;
        });
        // Runs the event loop until the callback has come, for 20 seconds at most. answered is
        // kept apart from record because a failed request also calls back, with record left null.
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QVERIFY2(record, qPrintable(failure));
        QCOMPARE(service->decryptedField("get-complaint-details", "id"), preview.id);
        QVERIFY(!record->status);
        QCOMPARE(record->id, preview.id);
        QCOMPARE(record->informerFirstName, QString("Asha"));
        // Names are joined by commas and filesBaseUrl ends in a slash, so appending one name gives
        // a complete address.
        QCOMPARE(record->files, QString("scan.pdf,photo.png"));
        QVERIFY(record->filesBaseUrl.startsWith(service->rootUrl() + "uploads/"));

        const HttpAnswer served = getUrl(record->filesBaseUrl + "scan.pdf");
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body.size(), big.size());
        QCOMPARE(served.contentType, QByteArray("application/pdf"));

        RegisterGrievanceContainerWebserviceModel reopened;
        reopened.prefillFromGrievanceDetails(*record);
        // Taking over the id makes the next submission update this draft instead of creating
        // another grievance.
        QCOMPARE(reopened.id_SaveAsDraft, preview.id);
        auto& documents = reopened.grievanceDetailsModel->documentModels;
        QCOMPARE(documents.size(), 2);
        // The two stored files are shown as documents but are not due for upload again; only files
        // attached after reopening are.
        QVERIFY(reopened.registrationDocuments().isEmpty());

        // The user removes the photo and attaches a note, then submits.
        reopened.grievanceDetailsModel->removeFiles << documents.takeLast().fileLastPathName;
        // The note takes over the photo's key, since index 0 still belongs to the scan. The
        // photo's name has gone into removeFiles, because taking it off the list alone would not
        // tell the service to delete it.
        documents << fileDocument(writeFile("note.txt", "see the FIR"), "note", "txt", "document[1]");
        reopened.isdraft = false;
        const SubmitOutcome sent = submit(reopened);
        QVERIFY2(sent.reply, qPrintable(sent.failureText));
        // "see the FIR" is 11 bytes long. The scan, already stored, must not be sent a second
        // time.
        QCOMPARE(sentFileParts(*service), QStringList{"document[1]=note.txt:11"});
        QCOMPARE(service->decryptedField(kEndpoint, "grievance_data.removeFiles"), QString("photo.png"));
        QCOMPARE(QString::fromStdString(sentGrievanceData(*service).value("id", "")), preview.id);

        stored = onlyComplaint();
        QVERIFY(stored);
        QVERIFY(stored->submitted);
        // The kept file stays in front and the new one follows. The address from the earlier reply
        // still works below, so the update keeps the same folder.
        QCOMPARE(stored->files, (std::vector<std::string>{"scan.pdf", "note.txt"}));
        QCOMPARE(getUrl(record->filesBaseUrl + "photo.png").status, 404);
        QCOMPARE(getUrl(record->filesBaseUrl + "note.txt").body, QByteArray("see the FIR"));

        // A submitted grievance is no draft any more.
        const SubmitOutcome again = submit(reopened);
        QVERIFY(!again.reply);
        QVERIFY(again.failureText.contains("already been submitted"));
    }

    void storedFilesAreServedOnlyUnderTheirOwnAddress()
    {
        RegisterGrievanceContainerWebserviceModel g;
        fill(g, LodgingGrievanceFor::victim);
        g.grievanceDetailsModel->documentModels = {
            fileDocument(writeFile("id.pdf", "%PDF"), "id", "pdf", "document[0]")};
        QVERIFY(submit(g).reply);
        const auto stored = onlyComplaint();
        QVERIFY(stored);
        const QString base = service->rootUrl() + "uploads/" + QString::fromStdString(stored->filesFolder) + "/";
        // The right address has to work first; otherwise the 404 answers below would prove
        // nothing.
        QCOMPARE(getUrl(base + "id.pdf").status, 200);
        // %2e stands for a dot and %2f for a slash, so the third address decodes to
        // ../../complaints.sqlite below the folder. The last one is the right address with the
        // folder name in upper case, so the match must respect case.
        const QStringList refused{
            base + "other.pdf",                                             // not one of its files
            service->rootUrl() + "uploads/" + QString(32, 'a') + "/id.pdf", // another folder
            base + "%2e%2e%2f%2e%2e%2fcomplaints.sqlite",                   // escaping the folder
            base + "..%2fid.pdf",
            service->rootUrl() + "uploads/" + QString::fromStdString(stored->filesFolder).toUpper() + "/id.pdf",
        };
        for (const QString& url : refused)
            QVERIFY2(getUrl(url).status == 404, qPrintable(url));
    }

    void replyHandling_data()
    {
        QTest::addColumn<QString>("failure"); // "", "flag false", "500", "503", "not json", "offline", "logged out"
        QTest::addColumn<QString>("expectedBanner");
        QTest::addColumn<bool>("handedOn");
        QTest::newRow("success") << ""
                                 << "" << true;
        // For this row and the two status rows the text is both what the service is told to answer
        // and what the caller must receive.
        QTest::newRow("flag false") << "flag false"
                                    << "Duplicate grievance" << false;
        // 500 reaches the caller as 200, so its "message" is shown; for 503 its "errormsg".
        QTest::newRow("500") << "500"
                             << "Database unavailable" << false;
        QTest::newRow("503") << "503"
                             << "Service busy" << false;
        // The request is still sent in this case and the refusal comes from the service, so the
        // request count is 1.
        QTest::newRow("logged out") << "logged out"
                                    << "Unauthorized access. Please login again." << false;
        // This is a key for localizedString(), not the final text; the comparison below translates
        // it for this row alone.
        QTest::newRow("offline") << "offline"
                                 << "Internet Issue" << false;
    }
    void replyHandling()
    {
        QFETCH(QString, failure);
        QFETCH(QString, expectedBanner);
        QFETCH(bool, handedOn);
        RegisterGrievanceContainerWebserviceModel g;
        fill(g, LodgingGrievanceFor::informer);
        if (failure == "flag false")
            service->fail(kEndpoint, devservice::FailureKind::ResultFlagFalse, 200, expectedBanner);
        else if (failure == "500" || failure == "503") {
            // Only one of the two texts is the one to show.
            devservice::Failure answer;
            answer.kind = devservice::FailureKind::Status;
            answer.status = failure.toInt();
            // Made a json value so that both branches of the conditional expressions below have
            // the same type.
            const json shown = expectedBanner.toStdString();
            // For "500", message holds "Database unavailable" and errormsg "not this one"; for
            // "503" it is the other way round. Reading the wrong field therefore shows up in the
            // failure text.
            answer.rawBody = json{{"_resultflag", false},
                                  {"message", failure == "500" ? shown : json("not this one")},
                                  {"errormsg", failure == "503" ? shown : json("not this one")}}
                                 .dump();
            service->setFailure(kEndpoint, answer);
        } else if (failure == "offline")
            Reachability::setOverride(false);
        else if (failure == "logged out")
            logOut();

        const SubmitOutcome outcome = submit(g);
        QCOMPARE(outcome.offline, failure == "offline");
        QCOMPARE(outcome.completed, failure != "offline");
        QCOMPARE(bool(outcome.reply), handedOn);
        // Offline stops the submission before any request is made. In the other cases exactly one
        // arrives, so a 503 answer is not followed by a retry.
        QCOMPARE(service->requestCount(kEndpoint), failure == "offline" ? 0 : 1);
        QCOMPARE(outcome.failureText, failure == "offline" ? localizedString(expectedBanner) : expectedBanner);
        // The core tells no one itself; the screens raise the banner.
        QVERIFY(BannerPresenter::history().isEmpty());
        // Sending changes nothing in the grievance: the user may send again.
        QCOMPARE(g.informationDetailsModel->firstName, QString("Asha"));
    }

    void anotherUsersDraftIsRefused()
    {
        RegisterGrievanceContainerWebserviceModel first;
        fill(first, LodgingGrievanceFor::informer);
        QVERIFY(submit(first).reply);
        const auto stored = onlyComplaint();
        QVERIFY(stored);

        // The returned id is not stored, so userId still names the first user while submissions
        // now run as the second.
        logIn(*service, "intruder@example.org");
        RegisterGrievanceContainerWebserviceModel foreign;
        fill(foreign, LodgingGrievanceFor::informer);
        foreign.id_SaveAsDraft = QString::fromStdString(stored->id);
        foreign.informationDetailsModel->firstName = "Changed";
        const SubmitOutcome refused = submit(foreign);
        QVERIFY(!refused.reply);
        QCOMPARE(refused.failureText, QString("No Record Found"));
        // Looks the grievance up by its id, whoever owns it. Had the refused update reached the
        // record, the name would read "Changed".
        QCOMPARE(service->server().complaints().find(stored->id)->record.value("informerfirstname", ""),
                 std::string("Asha"));
    }
};

// Creates a QCoreApplication, so the test runs without a display. QImage, unlike QPixmap, does not
// need a GUI application.
QTEST_GUILESS_MAIN(TestRegistrationRequest)
#include "tst_registrationrequest.moc"
