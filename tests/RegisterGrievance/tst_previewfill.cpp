/*
 * Runs tables of sample input through GrievancePreviewFill and checks the texts, row visibility,
 * captions, documents and edit permission it works out for the grievance screens. Sample data
 * takes one of two routes: record() builds a fetched record for fromDetails, while fill()
 * populates a wizard registration for fromRegistration. Both give a content object, which
 * expectContent compares with three maps keyed by label or view name. A null entry in the values
 * or captions map means the key must be absent, which differs from a "-" entry. Localization is
 * loaded before the tables run, since the expected texts are fixed English words.
 */
#include "GrievanceTestData.h"

#include "Base/Localization.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/GrievancePreviewFill.h"
#include "RegisterGrievance/Core/MakeDocumentModel.h"

#include <QtTest>

using namespace GrievanceTestData;
using Fields = QVariantMap;

// QTest::addColumn and QFETCH carry the enum through Qt's metatype system, so it has to be
// declared here, at global scope and ahead of previewSections_data. The Fields columns need no
// such line because QVariantMap is a built-in metatype.
Q_DECLARE_METATYPE(LodgingGrievanceFor)

namespace {

// A record holding exactly these texts, by reply key ("status" as a flag).
GrievanceDetailsModel record(const Fields& fields)
{
    // Starts from an empty reply; the loop below then assigns each text listed by textFields(), so
    // the row alone decides those texts.
    GrievanceDetailsModel r({}, QString());
    // textFields() pairs a pointer to member with its reply key, so r.*member writes the matching
    // text. A key missing from the row gives an empty string. A key that textFields() does not
    // list is silently ignored, so a misspelt one shows up just as an unexpected "-" or a hidden
    // row.
    for (const auto& [member, replyKey] : GrievanceDetailsModel::textFields())
        r.*member = fields.value(QString::fromLatin1(replyKey)).toString();
    // A row without "status" reads as false, which editAllWhileDraft treats as a draft.
    r.status = fields.value("status").toBool();
    return r;
}

// Every expected entry holds; entries the row does not name are not checked.
void expectContent(const GrievancePreviewContent& content, const Fields& values, const Fields& shown,
                   const Fields& captions)
{
    // A failing QVERIFY2 or QCOMPARE returns from this helper and not from the test function that
    // called it. The failure is still recorded, but code placed after a call to expectContent
    // would go on running, which is why both callers make it their last statement.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // QVariant() in a row asserts that the key was not written at all, so the label would keep
        // its earlier text. Expecting "-" instead asserts that a dash was written.
        if (it.value().isNull()) {
            QVERIFY2(!content.values.contains(it.key()), qPrintable(it.key() + " should be left alone"));
            continue;
        }
        QCOMPARE(content.value(it.key()), it.value().toString());
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // isShown() gives an optional, so a view with no visibility decision fails here instead of
        // passing as hidden. This check also has to come before the next line, which dereferences
        // the optional.
        QVERIFY2(content.isShown(it.key()).has_value(), qPrintable(it.key()));
        QVERIFY2(*content.isShown(it.key()) == it.value().toBool(), qPrintable(it.key()));
    }
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        // Same convention as for values: a null caption requires the key to be missing from the
        // captions map.
        if (it.value().isNull())
            QVERIFY2(!content.captions.contains(it.key()), qPrintable(it.key() + " should be left alone"));
        else
            QCOMPARE(content.captions.value(it.key()), it.value().toString());
    }
}

// The three rows expected to be visible once an FIR is registered, whether or not there is a
// sanction. Rows with an FIR add their own sanction and place entries to this through merged().
const Fields kFirRows{{"viewGrievanceDetailsFIRNo", true},
                      {"viewGrievanceDetailsDateOfFIR", true},
                      {"viewGrievanceDetailsHaveASanctionNumber", true}};

// Takes a by value, so kFirRows itself stays unchanged. On a duplicate key the entry from b wins,
// because QMap::insert replaces the old value. For the row "fir yes, sanction no", three FIR
// entries and four others give seven to check.
Fields merged(Fields a, const Fields& b)
{
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

} // namespace

// What each section of the preview and detail screen shows, from a wizard's step
// models and from a fetched record.
class TestPreviewFill : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls initTestCase before the other slots and skips them if it fails, so a missing
    // localization is reported once here instead of as many wrong captions.
    void initTestCase() { QVERIFY(LocalizationParam::shared().loadLocalization()); }

    void valueRules_data()
    {
        // The values streamed into newRow must follow the order and types of these columns. "name"
        // is the expected full name of the three parts, while "dash" concerns the first name
        // alone.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dash");
        // The parts are trimmed, blank ones are dropped and the rest are joined with one space: "
        // Asha ", "" and "Patil" become "Asha Patil". The dash column keeps " Asha " with its
        // blanks, because valueOrDash does not trim.
        QTest::newRow("blanks around the first name") << " Asha "
                                                      << ""
                                                      << "Patil"
                                                      << "Asha Patil"
                                                      << " Asha ";
        QTest::newRow("all three") << "Asha"
                                   << "K"
                                   << "Patil"
                                   << "Asha K Patil"
                                   << "Asha";
        // Newlines and tabs count as blank just like spaces, so three such parts leave nothing to
        // join and the name becomes "-".
        QTest::newRow("line breaks only") << "\n"
                                          << " \t"
                                          << ""
                                          << "-"
                                          << "-";
        // With the first and last names empty, " K\n" gives "K" with no stray space on either
        // side. The first name alone still gives "-".
        QTest::newRow("middle only") << ""
                                     << " K\n"
                                     << ""
                                     << "K"
                                     << "-";
    }
    void valueRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(QString, name);
        QFETCH(QString, dash);
        QCOMPARE(GrievancePreviewFill::fullName(first, middle, last), name);
        // V keeps the text as it is; T trims it first.
        QCOMPARE(GrievancePreviewFill::valueOrDash(first), dash);
        // Derives the trimmed expectation from the untrimmed one. For " Asha " the dash column is
        // not "-", so "Asha" is expected; for "\n" it is "-", and that is expected unchanged.
        QCOMPARE(GrievancePreviewFill::trimmedOrDash(first), dash == "-" ? dash : first.trimmed());
        QCOMPARE(GrievancePreviewFill::yesNo(true), QString("Yes"));
        QCOMPARE(GrievancePreviewFill::yesNo(false), QString("No"));
    }

    // Each row gives the record's texts by reply key, then the expected values, visibility and
    // captions. Entries a row leaves out are not checked, so a new rule needs its own entry to be
    // covered.
    void detailSections_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<Fields>("values");
        QTest::addColumn<Fields>("shown");
        QTest::addColumn<Fields>("captions");

        // When the victim lodges, the informer block is hidden and its name and captions are left
        // unwritten. The contact row still comes from informermobile, trimmed from " 9876543210 ".
        // The full name goes into the first-name label, so the middle and last name rows are
        // hidden to avoid showing those parts twice.
        QTest::newRow("victim lodges") << Fields{{"loadGrivienceAs", "Victim"},
                                                 {"grivienceRelatedfor", " Relief "},
                                                 {"informermobile", " 9876543210 "},
                                                 {"victimfirstname", "Sunita"},
                                                 {"victimlastname", "Devi"}}
                                       << Fields{{"lblComplaintRelatedTo", "Relief"},
                                                 {"lblLodgeComplaintAs", "Victim"},
                                                 {"lblEmailMobileNo", "9876543210"},
                                                 {"lblVictimDetailsFirstName", "Sunita Devi"},
                                                 {"lblInformerDetailsFirstName", QVariant()}}
                                       << Fields{{"viewInformerDetails", false},
                                                 {"lblVictimDetailsMiddleName", false},
                                                 {"lblVictimDetailsLastName", false}}
                                       << Fields{{"lblInformerNGODetailsStatic", QVariant()},
                                                 {"lblInformerDetailsFirstNameStatic", QVariant()}};

        // The NGO layout reuses the informer labels: the first-name label carries the NGO's name
        // under the caption "NGO Name", and informerfirstname is ignored. An empty PAN shows "-"
        // in a row that stays visible, whereas the landline row is hidden.
        QTest::newRow("ngo") << Fields{{"loadGrivienceAs", "NGO"},
                                       {"ngo_id", "NGO-77"},
                                       {"ngo_pancard", ""},
                                       {"ngo_name", "Sahyog Trust"},
                                       {"ngo_mobile_number", "9000000001"},
                                       {"ngo_email", "trust@example.org"},
                                       {"informerfirstname", "Not shown"}}
                             << Fields{{"lblInformerDetailsNGOID", "NGO-77"},
                                       {"lblInformerDetailsNGOPanNo", "-"},
                                       {"lblInformerDetailsFirstName", "Sahyog Trust"},
                                       {"lblInformerDetailsMobileNumber", "9000000001"},
                                       {"lblInformerDetailsEmail", "trust@example.org"}}
                             << Fields{{"viewInformerDetails", true},         {"lblInformerDetailsNGOID", true},
                                       {"lblInformerDetailsNGOPanNo", true},  {"lblInformerDetailsMiddleName", false},
                                       {"lblInformerDetailsLastName", false}, {"lblInformerDetailsLandline", false}}
                             << Fields{{"lblInformerNGODetailsStatic", "NGO Details"},
                                       {"lblInformerDetailsFirstNameStatic", "NGO Name"}};

        // The lodger type is matched with case, so "ngo" falls through to the informer layout
        // although an NGO name is present, and the raw text "ngo" is still displayed. The
        // informer's mobile keeps its blanks (" 98 "), unlike the contact row in the first case,
        // which is trimmed.
        QTest::newRow("ngo in lower case reads as informer")
            << Fields{{"loadGrivienceAs", "ngo"}, {"ngo_name", "Sahyog Trust"},  {"informerfirstname", " Asha "},
                      {"informermiddlename", ""}, {"informerlastname", "Patil"}, {"informermobile", " 98 "},
                      {"informerlandline", ""}}
            << Fields{{"lblInformerDetailsFirstName", "Asha Patil"},
                      {"lblInformerDetailsMobileNumber", " 98 "},
                      {"lblInformerDetailsLandline", "-"},
                      {"lblInformerDetailsEmail", "-"},
                      {"lblLodgeComplaintAs", "ngo"}}
            << Fields{{"viewInformerDetails", true},           {"lblInformerDetailsLandline", true},
                      {"lblInformerDetailsNGOID", false},      {"lblInformerDetailsNGOPanNo", false},
                      {"lblInformerDetailsMiddleName", false}, {"lblInformerDetailsLastName", false}}
            << Fields{{"lblInformerNGODetailsStatic", "Informer Details"},
                      {"lblInformerDetailsFirstNameStatic", "Name"}};

        // A name made of blanks becomes "-", but the informer block stays visible: its visibility
        // follows the lodger type, not whether it has content.
        QTest::newRow("informer without a name")
            << Fields{{"loadGrivienceAs", "Informer"}, {"informerfirstname", " "}, {"informerlastname", "\n"}}
            << Fields{{"lblInformerDetailsFirstName", "-"}} << Fields{{"viewInformerDetails", true}}
            << Fields{{"lblInformerDetailsFirstNameStatic", "Name"}};

        // The document number decides. With a blank number the type is replaced by "-" even though
        // "Aadhaar Card" was given, and the number and place of issue rows are hidden.
        QTest::newRow("other id without its number")
            << Fields{{"victimdoctype", "Aadhaar Card"}, {"victidocumentno", " "}, {"placeofissue", "Maharashtra"}}
            << Fields{{"lblVictimDetailsOtherId", "-"}}
            << Fields{{"viewVictimDetailsIDProof", false}, {"viewVictimDetailsIssuePlace", false}} << Fields{};
        // With a number present, type and number are shown exactly as stored, blanks included. An
        // empty place of issue then gives "-" in a visible row, in contrast to the hidden row in
        // the case above.
        QTest::newRow("other id with its number")
            << Fields{{"victimdoctype", " Aadhaar Card"}, {"victidocumentno", "1234 "}, {"placeofissue", ""}}
            << Fields{{"lblVictimDetailsOtherId", " Aadhaar Card"},
                      {"lblVictimDetailsIDProof", "1234 "},
                      {"lblVictimDetailsIssuePlace", "-"}}
            << Fields{{"viewVictimDetailsIDProof", true}, {"viewVictimDetailsIssuePlace", true}} << Fields{};

        // The flags arrive as text, here "1" for yes and "0" for no. A sanction flag of "0" leaves
        // the sanction number unwritten although "S-1" is in the record. A registered FIR also
        // hides the date and time of the offence and leaves its text unwritten.
        QTest::newRow("fir yes, sanction no")
            << Fields{{"isRegisterFIR", "1"}, {"firno", "FIR-42"},   {"firdate", "01-02-2024"},
                      {"issanctionno", "0"},  {"sanctionno", "S-1"}, {"datetimeooffence", "01-01-2024 10:00"}}
            << Fields{{"lblGrievanceDetailsHaveYouRegisteredFIR", "Yes"},
                      {"lblGrievanceDetailsFIRNo", "FIR-42"},
                      {"lblGrievanceDetailsDateOfFIR", "01-02-2024"},
                      {"lblGrievanceDetailsHaveASanctionNumber", "No"},
                      {"lblGrievanceDetailsSanctionNumber", QVariant()},
                      {"lblGrievanceDetailsDateTimeOfOffence", QVariant()}}
            << merged(kFirRows, {{"viewGrievanceDetailsSanctionNumber", false},
                                 {"viewGrievanceDetailsSanctionAmount", false},
                                 {"viewGrievanceDetailsSanctionDate", false},
                                 {"lblGrievanceDetailsDateTimeOfOffence", false}})
            << Fields{};
        // "true" has to mean the same as "1". Once both flags are set, the sanction rows appear
        // even where a text is missing, so an empty amount and an absent FIR number each read "-".
        // Keys are looked up letter for letter, so lblGrievanceDetailsSactionDate must match the
        // spelling used by the fill code.
        QTest::newRow("fir and sanction") << Fields{{"isRegisterFIR", "true"},
                                                    {"issanctionno", "true"},
                                                    {"sanctionno", "S-1"},
                                                    {"sanctionamount", ""},
                                                    {"sanctiondate", "03-02-2024"}}
                                          << Fields{{"lblGrievanceDetailsHaveASanctionNumber", "Yes"},
                                                    {"lblGrievanceDetailsSanctionNumber", "S-1"},
                                                    {"lblGrievanceDetailsSanctionAmount", "-"},
                                                    {"lblGrievanceDetailsSactionDate", "03-02-2024"},
                                                    {"lblGrievanceDetailsFIRNo", "-"}}
                                          << merged(kFirRows, {{"viewGrievanceDetailsSanctionNumber", true},
                                                               {"viewGrievanceDetailsSanctionAmount", true},
                                                               {"viewGrievanceDetailsSanctionDate", true}})
                                          << Fields{};
        // The FIR flag outranks the sanction flag: with no FIR, issanctionno "1" has no effect,
        // the FIR and sanction rows are hidden, and the texts checked for them stay unwritten. The
        // date and time of the offence takes their place.
        QTest::newRow("no fir, whatever the sanction")
            << Fields{{"isRegisterFIR", "false"},
                      {"issanctionno", "1"},
                      {"firno", "FIR-42"},
                      {"datetimeooffence", "01-01-2024 10:00"}}
            << Fields{{"lblGrievanceDetailsHaveYouRegisteredFIR", "No"},
                      {"lblGrievanceDetailsDateTimeOfOffence", "01-01-2024 10:00"},
                      {"lblGrievanceDetailsFIRNo", QVariant()},
                      {"lblGrievanceDetailsHaveASanctionNumber", QVariant()}}
            << Fields{{"viewGrievanceDetailsFIRNo", false},
                      {"viewGrievanceDetailsDateOfFIR", false},
                      {"viewGrievanceDetailsHaveASanctionNumber", false},
                      {"viewGrievanceDetailsSanctionNumber", false},
                      {"viewGrievanceDetailsSanctionAmount", false},
                      {"viewGrievanceDetailsSanctionDate", false},
                      {"lblGrievanceDetailsDateTimeOfOffence", true}}
            << Fields{};
        // Both "0" and "false" must read as no. A test for non-empty text would take "0" as yes.
        QTest::newRow("fir as 0") << Fields{{"isRegisterFIR", "0"}}
                                  << Fields{{"lblGrievanceDetailsHaveYouRegisteredFIR", "No"}}
                                  << Fields{{"viewGrievanceDetailsFIRNo", false}} << Fields{};

        // State and district are still filled in when the place is the victim's, "Goa" and "-"
        // here, but their rows are hidden. Visibility and text are therefore checked separately.
        QTest::newRow("place of offence is the victim's")
            << Fields{{"placeofoffence", "1"}, {"placeofoffenceStates", "Goa"}, {"placeofoffenceDistrict", ""}}
            << Fields{{"lblGrievanceDetailsIsPlaceOfOffenceVictim", "Yes"},
                      {"lblGrievanceDetailsState", "Goa"},
                      {"lblGrievanceDetailsDistrict", "-"}}
            << Fields{{"viewGrievanceDetailsIsPlaceOfOffenceVictim", true},
                      {"viewGrievanceDetailsState", false},
                      {"viewGrievanceDetailsDistrict", false}}
            << Fields{};
        // The opposite flag makes the state and district rows visible.
        QTest::newRow("place of offence elsewhere")
            << Fields{{"placeofoffence", "false"},
                      {"placeofoffenceStates", "Goa"},
                      {"placeofoffenceDistrict", "North Goa"},
                      {"nearestpolicestation", "Panaji"}}
            << Fields{{"lblGrievanceDetailsIsPlaceOfOffenceVictim", "No"},
                      {"lblGrievanceDetailsDistrict", "North Goa"},
                      {"lblGrievanceDetailsNearestPoliceStation", "Panaji"}}
            << Fields{{"viewGrievanceDetailsState", true}, {"viewGrievanceDetailsDistrict", true}} << Fields{};

        // Every value row "-", the informer layout, and the FIR and ID-proof rows hidden.
        QTest::newRow("empty record") << Fields{}
                                      << Fields{{"lblComplaintRelatedTo", "-"},
                                                {"lblEmailMobileNo", "-"},
                                                {"lblInformerDetailsFirstName", "-"},
                                                {"lblVictimDetailsFirstName", "-"},
                                                {"lblVictimDetailsOtherId", "-"},
                                                {"lblVictimDetailsPincode", "-"},
                                                {"lblGrievanceDetailsNatureOfGrievance", "-"},
                                                {"lblGrievanceDetailsHaveYouRegisteredFIR", "No"},
                                                {"lblGrievanceDetailsDateTimeOfOffence", "-"},
                                                {"lblGrievanceDetailsIsPlaceOfOffenceVictim", "No"},
                                                {"lblGrievanceDetailsState", "-"}}
                                      << Fields{{"viewInformerDetails", true},
                                                {"viewVictimDetailsIDProof", false},
                                                {"viewGrievanceDetailsFIRNo", false},
                                                {"viewGrievanceDetailsSanctionDate", false},
                                                {"viewGrievanceDetailsState", true}}
                                      << Fields{{"lblInformerDetailsFirstNameStatic", "Name"}};
    }
    void detailSections()
    {
        QFETCH(Fields, fields);
        QFETCH(Fields, values);
        QFETCH(Fields, shown);
        QFETCH(Fields, captions);
        // fromDetails gets a temporary record built from the row, so no state passes from one row
        // to the next.
        expectContent(GrievancePreviewFill::fromDetails(record(fields)), values, shown, captions);
    }

    // Covers both values of the status flag, because editing is allowed for a draft and refused
    // once the grievance is submitted.
    void editAllWhileDraft_data()
    {
        QTest::addColumn<bool>("status");
        QTest::newRow("submitted") << true;
        QTest::newRow("draft") << false;
    }
    void editAllWhileDraft()
    {
        QFETCH(bool, status);
        const auto content = GrievancePreviewFill::fromDetails(record({{"status", status}}));
        // Comparing with a filled optional checks two things: that a decision was made, and that
        // it is the right one. For a submitted record the content must hold false; leaving
        // editAllowed unset would fail.
        QCOMPARE(content.editAllowed, std::optional<bool>(!status));
        // The preview never offers it.
        RegisterGrievanceContainerWebserviceModel g;
        fill(g, LodgingGrievanceFor::informer);
        // Negating an optional tests whether it is empty, not the bool inside. The preview must
        // therefore leave editAllowed unset; even a stored false would fail here.
        QVERIFY(!GrievancePreviewFill::fromRegistration(g).editAllowed);
    }

    // The rows pin down how a comma-separated file list and a base address become documents: parts
    // are trimmed, blank parts are dropped, and each remaining part is appended to the trimmed
    // base.
    void storedDocuments_data()
    {
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("titles");
        const QString base = "http://127.0.0.1:8080/uploads/abc/";
        // Three parts result from the two commas, and the middle one is a lone blank, so two
        // documents remain. The blank after the base is also removed; otherwise it would end up
        // inside the addresses.
        QTest::newRow("two with a blank part between")
            << " scan.pdf , ,photo.png" << base + " " << QStringList{base + "scan.pdf", base + "photo.png"}
            << QStringList{"scan.pdf", "photo.png"};
        // Base and file name are joined as plain text with no slash added, so "abc" and "a.pdf"
        // become "abca.pdf". The title follows the last part of the finished address, not the file
        // name in the list.
        QTest::newRow("base without a final slash")
            << "a.pdf"
            << "http://127.0.0.1:8080/uploads/abc" << QStringList{"http://127.0.0.1:8080/uploads/abca.pdf"}
            << QStringList{"abca.pdf"};
        // A blank base gives an empty list, not documents with a bare file name as their address.
        QTest::newRow("no base") << "a.pdf"
                                 << " " << QStringList{} << QStringList{};
        QTest::newRow("no files") << " , " << base << QStringList{} << QStringList{};
        // "%zz" is not a valid percent escape, as z is not a hex digit, so the address comes out
        // empty. The document still stays in the list with an empty title, which makes the
        // expected size 1 and not 0.
        QTest::newRow("no address") << "a%zz.pdf" << base << QStringList{""} << QStringList{""};
    }
    void storedDocuments()
    {
        QFETCH(QString, files);
        QFETCH(QString, base);
        QFETCH(QStringList, urls);
        QFETCH(QStringList, titles);
        const QList<DocumentModel> documents = GrievancePreviewFill::storedDocuments(files, base);
        // Has to come before the loop: on a mismatch QCOMPARE leaves the function, so urls.at(i)
        // below cannot run past its end. A row's titles must be as many as its urls for the same
        // reason.
        QCOMPARE(documents.size(), urls.size());
        for (int i = 0; i < documents.size(); ++i) {
            QCOMPARE(documents.at(i).url.toString(), urls.at(i));
            QCOMPARE(documents.at(i).title, titles.at(i));
        }
        // The record's documents come from the same rule.
        const auto content = GrievancePreviewFill::fromDetails(record({{"files", files}, {"filesBaseUrl", base}}));
        // Compares the count alone, since the loop above has already checked addresses and titles
        // for the same input.
        QCOMPARE(content.documents.size(), documents.size());
    }

    // The "change" column names an adjustment that previewSections makes after filling the
    // registration; an empty text leaves the sample data as it is. The values expected below
    // therefore depend on what fill() puts into the step models.
    void previewSections_data()
    {
        QTest::addColumn<LodgingGrievanceFor>("lodging");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Fields>("values");
        QTest::addColumn<Fields>("shown");
        QTest::addColumn<Fields>("captions");

        // The wizard route differs from the record route in places: the name caption is "First
        // Name" where fromDetails gives "Name", and the contact row holds the e-mail address. The
        // place of offence is the victim's here, so the state reads "-" in a hidden row.
        QTest::newRow("informer") << LodgingGrievanceFor::informer << ""
                                  << Fields{{"lblComplaintRelatedTo", "Relief"},
                                            {"lblLodgeComplaintAs", "Informer"},
                                            {"lblEmailMobileNo", "asha@example.org"},
                                            {"lblInformerDetailsFirstName", "Asha K Patil"},
                                            {"lblInformerDetailsLandline", "02025531234"},
                                            {"lblVictimDetailsFirstName", "Sunita Ram Devi"},
                                            {"lblVictimDetailsCategory", "Other Backward Class"},
                                            {"lblVictimDetailsOtherId", "Aadhaar Card"},
                                            {"lblVictimDetailsIDProof", "123412341234"},
                                            {"lblVictimDetailsIssuePlace", "Maharashtra"},
                                            {"lblVictimDetailsDistrict", "Pune"},
                                            {"lblGrievanceDetailsNatureOfGrievance",
                                             "Domestic violence, Police inaction"},
                                            {"lblGrievanceDetailsFIRNo", "FIR-42/2024"},
                                            {"lblGrievanceDetailsHaveASanctionNumber", "No"},
                                            {"lblGrievanceDetailsIsPlaceOfOffenceVictim", "Yes"},
                                            {"lblGrievanceDetailsState", "-"}}
                                  << merged(kFirRows, {{"viewInformerDetails", true},
                                                       {"lblInformerDetailsNGOID", false},
                                                       {"viewVictimDetailsIDProof", true},
                                                       {"viewGrievanceDetailsSanctionNumber", false},
                                                       {"lblGrievanceDetailsDateTimeOfOffence", false},
                                                       {"viewGrievanceDetailsState", false}})
                                  << Fields{{"lblInformerNGODetailsStatic", "Informer Details"},
                                            {"lblInformerDetailsFirstNameStatic", "First Name"}};
        QTest::newRow("ngo") << LodgingGrievanceFor::ngo << ""
                             << Fields{{"lblLodgeComplaintAs", "NGO"},
                                       {"lblInformerDetailsNGOID", "NGO-77"},
                                       {"lblInformerDetailsNGOPanNo", "ABCDE1234F"},
                                       {"lblInformerDetailsFirstName", "Sahyog Trust"},
                                       {"lblInformerDetailsMobileNumber", "9876543210"}}
                             << Fields{{"lblInformerDetailsNGOID", true}, {"lblInformerDetailsLandline", false}}
                             << Fields{{"lblInformerDetailsFirstNameStatic", "NGO Name"}};
        // As with a fetched record, a lodging victim leaves the informer block hidden and its
        // labels and captions unwritten.
        QTest::newRow("victim") << LodgingGrievanceFor::victim << ""
                                << Fields{{"lblLodgeComplaintAs", "Victim"},
                                          {"lblInformerDetailsFirstName", QVariant()}}
                                << Fields{{"viewInformerDetails", false}}
                                << Fields{{"lblInformerNGODetailsStatic", QVariant()}};
        // Without a chosen document type the other-ID label is left as it was.
        QTest::newRow("no other id") << LodgingGrievanceFor::informer << "no other id"
                                     << Fields{{"lblVictimDetailsOtherId", QVariant()}}
                                     << Fields{{"viewVictimDetailsIDProof", false},
                                               {"viewVictimDetailsIssuePlace", false}}
                                     << Fields{};
        // A missing step model must not stop the preview: its ordinary texts become "-". The
        // other-ID label is the exception and stays unwritten, whereas fromDetails writes "-"
        // there for an empty record.
        QTest::newRow("no step 4") << LodgingGrievanceFor::informer << "no step 4"
                                   << Fields{{"lblVictimDetailsOtherId", QVariant()},
                                             {"lblVictimDetailsMobileNumber", "-"},
                                             {"lblVictimDetailsNationality", "-"}}
                                   << Fields{{"viewVictimDetailsIDProof", false}} << Fields{};
        // Without step 6 the yes/no answers fall back to "No". That opens the rows belonging to a
        // "No": the date and time of the offence, and the state of an offence elsewhere.
        QTest::newRow("no step 6") << LodgingGrievanceFor::informer << "no step 6"
                                   << Fields{{"lblGrievanceDetailsHaveYouRegisteredFIR", "No"},
                                             {"lblGrievanceDetailsDateTimeOfOffence", "-"},
                                             {"lblGrievanceDetailsIsPlaceOfOffenceVictim", "No"},
                                             {"lblGrievanceDetailsNearestPoliceStation", "-"}}
                                   << Fields{{"viewGrievanceDetailsFIRNo", false},
                                             {"lblGrievanceDetailsDateTimeOfOffence", true},
                                             {"viewGrievanceDetailsState", true}}
                                   << Fields{};
        // The change sets a sanction number and amount but no date, so the date reads "-" while
        // the other two show "S-9" and "5000". It builds on the FIR that fill() has already
        // registered.
        QTest::newRow("sanction and place elsewhere") << LodgingGrievanceFor::informer << "sanction, place elsewhere"
                                                      << Fields{{"lblGrievanceDetailsSanctionNumber", "S-9"},
                                                                {"lblGrievanceDetailsSanctionAmount", "5000"},
                                                                {"lblGrievanceDetailsSactionDate", "-"},
                                                                {"lblGrievanceDetailsState", "Goa"},
                                                                {"lblGrievanceDetailsDistrict", "North Goa"}}
                                                      << Fields{{"viewGrievanceDetailsSanctionNumber", true},
                                                                {"viewGrievanceDetailsState", true},
                                                                {"viewGrievanceDetailsDistrict", true}}
                                                      << Fields{};
    }
    void previewSections()
    {
        QFETCH(LodgingGrievanceFor, lodging);
        QFETCH(QString, change);
        QFETCH(Fields, values);
        QFETCH(Fields, shown);
        QFETCH(Fields, captions);
        RegisterGrievanceContainerWebserviceModel g;
        // Must run before the changes below, which dereference or reset the step models it sets
        // up. A fresh registration for each row keeps those changes from leaking into the next
        // one.
        fill(g, lodging);
        // These texts must match the "change" column exactly, apart from the sanction case, which
        // matches by its beginning. An unknown text falls through and tests the unchanged data.
        if (change == "no other id")
            g.victimIdentificationModel->otherId = " ";
        else if (change == "no step 4")
            g.victimIdentificationModel.reset();
        else if (change == "no step 6")
            g.grievanceDetailsModel.reset();
        else if (change.startsWith("sanction")) {
            // Two independent branches are switched together: the sanction flag brings in the
            // sanction texts, and clearing fir_victim_condition makes the preview show the state
            // and district given here.
            g.grievanceDetailsModel->firSanctionNo = true;
            g.grievanceDetailsModel->sanctionNo = "S-9";
            g.grievanceDetailsModel->sanctionAmount = "5000";
            g.grievanceDetailsModel->fir_victim_condition = false;
            g.grievanceDetailsModel->fir_victim_state = "Goa";
            g.grievanceDetailsModel->fir_victim_district = "North Goa";
        }
        expectContent(GrievancePreviewFill::fromRegistration(g), values, shown, captions);
    }

    // The preview takes its documents straight from step 6 in their existing order, whether a
    // document has just a title and type or was built from a stored address.
    void previewDocumentsAreStepSixRows()
    {
        RegisterGrievanceContainerWebserviceModel g;
        fill(g, LodgingGrievanceFor::informer);
        DocumentModel scan;
        scan.title = "scan";
        scan.type = "pdf";
        DocumentModel stored = makeDocumentModel("old.png", "http://127.0.0.1/uploads/x/");
        // Assigning the list replaces whatever fill() put there, so the count of 2 below depends
        // on these two documents alone.
        g.grievanceDetailsModel->documentModels = {scan, stored};
        const auto content = GrievancePreviewFill::fromRegistration(g);
        QCOMPARE(content.documents.size(), 2);
        QCOMPARE(content.documents.at(0).title, QString("scan"));
        // The second document is recognised by the last part of its address, "old.png", which
        // shows that the fields set by makeDocumentModel reach the preview intact.
        QCOMPARE(content.documents.at(1).fileLastPathName, QString("old.png"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPreviewFill)
#include "tst_previewfill.moc"
