/*
 * Checks, without a window, how reply dictionaries become drop-down entries and lists, and how
 * enum values map to and from text, ids and display names. Where a slot has a partner ending in
 * _data, QtTest runs it once per row of that table and QFETCH reads the row's columns. Most
 * dictionaries come from entry(), which can leave a key out. The localization table is loaded
 * once, before the cases, because the gender rows depend on its display names. Optional enum
 * results are compared as int, with -1 for no value.
 */
#include "Base/DropDownResponseModel.h"
#include "Base/Enums.h"
#include "Base/Localization.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"

#include <QtTest>

#include <functional>

using Factory = std::function<DropDownResponseModel(const QVariantMap&)>;
// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH store
// and read column values. The macro specializes a Qt template, so it belongs at global scope and
// not in the unnamed namespace below.
Q_DECLARE_METATYPE(Factory)

namespace {
// Builds one list entry. An invalid QVariant leaves its key out, while a null made with
// QVariant::fromValue(nullptr) is valid and is stored under the key, so a missing field and a null
// field are different inputs.
QVariantMap entry(const QVariant& id, const QVariant& value)
{
    QVariantMap map;
    if (id.isValid())
        map["id"] = id;
    if (value.isValid())
        map["value"] = value;
    return map;
}
} // namespace

class TestMasterData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The folder macro must expand to a string literal, as it is joined with the path at
        // compile time. If the load fails here, QtTest runs none of the cases, so none of them
        // reports a wrong name for want of a table.
        QVERIFY(
            LocalizationParam::shared().loadLocalizationFromFile(GRIEVANCE_TEST_DATA_DIR "/Models/localization.plist"));
    }

    void entryFields_data()
    {
        QTest::addColumn<QVariantMap>("dict");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("id");
        QTest::newRow("texts") << entry("7", "Pune") << "Pune"
                               << "7";
        // A number must come out as its plain text: 12 gives "12".
        QTest::newRow("numeric id") << entry(12, "Pune") << "Pune"
                                    << "12";
        // The braces make an invalid QVariant, so this dictionary has only an id. The title must
        // then be empty, and the id must still be read.
        QTest::newRow("no value") << entry("3", {}) << ""
                                  << "3";
        QTest::newRow("null id") << entry(QVariant::fromValue(nullptr), "Pune") << "Pune"
                                 << "";
        // A value that is not text empties the title alone; the id beside it is kept.
        QTest::newRow("list as value") << entry("4", QVariantList{"x"}) << ""
                                       << "4";
    }
    void entryFields()
    {
        QFETCH(QVariantMap, dict);
        QFETCH(QString, title);
        QFETCH(QString, id);
        const DropDownModel model(dict);
        QCOMPARE(model.title, title);
        QCOMPARE(model.id, id);
        QVERIFY(!model.isSelected);
        QCOMPARE(model.regexString, QString());
        QCOMPARE(model.placeHolderString, QString());
    }

    // The document reader takes two more keys than the plain one, and both are optional: the
    // second dictionary has neither, and both strings must stay empty.
    void documentEntry()
    {
        QVariantMap dict = entry(1, "PAN Card");
        dict["regularExpression"] = "[A-Z]{5}[0-9]{4}[A-Z]";
        dict["placeHolderString"] = "ABCDE1234F";
        const DropDownModel full = DropDownModel::fromDocumentDict(dict);
        QCOMPARE(full.title, QString("PAN Card"));
        QCOMPARE(full.id, QString("1"));
        QCOMPARE(full.regexString, QString("[A-Z]{5}[0-9]{4}[A-Z]"));
        QCOMPARE(full.placeHolderString, QString("ABCDE1234F"));

        const DropDownModel bare = DropDownModel::fromDocumentDict(entry(2, "Passport"));
        QCOMPARE(bare.regexString, QString());
        QCOMPARE(bare.placeHolderString, QString());
    }

    void listKeys_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("key");
        // The lists the steps load, each under its own key.
        const QList<const MasterDataList*> lists{
            &MasterDataLists::natureOfGrievance, &MasterDataLists::states,      &MasterDataLists::districts,
            &MasterDataLists::policeStations,    &MasterDataLists::talukas,     &MasterDataLists::pincodes,
            &MasterDataLists::victimCategory,    &MasterDataLists::nationality, &MasterDataLists::documents};
        // The lambda copies the pointer and not a reference to the loop variable, so it still
        // works when listKeys() runs after this function has returned. The list's key serves as
        // both the row name and the key the reply is built with.
        for (const MasterDataList* list : lists)
            QTest::newRow(list->listKey) << Factory([list](const QVariantMap& reply) { return list->read(reply); })
                                         << QString::fromLatin1(list->listKey);
        // The general reader goes through the same checks under the key "list".
        QTest::newRow("list") << Factory(&DropDownResponseModel::fromList) << "list";
    }
    // Each reader takes its own key, in the reply's order, and no other list.
    void listKeys()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, key);
        QVariantMap reply{{"_resultflag", true}, {"message", "ok"}};
        QVariantMap second = entry("2", "Two");
        second["regularExpression"] = "^[0-9]+$";
        reply[key] = QVariantList{entry("1", "One"), second};
        // A second list that must be ignored. It goes under "statelist", except when that is the
        // key being tested; then it goes under "districtlist", so it never overwrites the expected
        // list. A reader that took both would return three entries instead of two.
        reply[key == "statelist" ? "districtlist" : "statelist"] = QVariantList{entry("9", "Other")};

        const DropDownResponseModel model = factory(reply);
        QVERIFY(model.resultFlag);
        QCOMPARE(model.message, QString("ok"));
        QCOMPARE(model.list.size(), 2);
        QCOMPARE(model.list[0].title, QString("One"));
        QCOMPARE(model.list[1].id, QString("2"));
        // Each second entry carries a regular expression, but only the reader for "documentlist"
        // may pass it on.
        QCOMPARE(model.list[1].regexString, key == "documentlist" ? QString("^[0-9]+$") : QString());
    }

    // One bad element empties the whole list: a good entry followed by "two" must give no entries,
    // not one. The dictionary row holds a well-formed entry that is not wrapped in a list, and
    // that counts as no list too.
    void malformedListsAreEmpty_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("text") << QVariant("statelist");
        QTest::newRow("dictionary") << QVariant(entry("1", "One"));
        QTest::newRow("number") << QVariant(3);
        QTest::newRow("list with a text") << QVariant(QVariantList{entry("1", "One"), "two"});
        QTest::newRow("list with a list") << QVariant(QVariantList{QVariantList{entry("1", "One")}});
        QTest::newRow("empty list") << QVariant(QVariantList{});
    }
    void malformedListsAreEmpty()
    {
        QFETCH(QVariant, value);
        QVariantMap reply{{"_resultflag", "1"}, {"message", "Fetched"}};
        // Only the "missing" row is invalid, so only there is the key absent. The null row is
        // valid and puts a null under the key.
        if (value.isValid())
            reply["statelist"] = value;
        const DropDownResponseModel model = MasterDataLists::states.read(reply);
        QVERIFY(model.list.isEmpty());
        // The flag and message are read even when the list is unusable. The flag arrives here as
        // the text "1", while listKeys() sends a real bool; both must read as true.
        QVERIFY(model.resultFlag);
        QCOMPARE(model.message, QString("Fetched"));
    }

    // A reply with no keys must read as a failure with no message and no entries.
    void envelopeOfAnEmptyReply()
    {
        const DropDownResponseModel model = MasterDataLists::victimCategory.read({});
        QVERIFY(!model.resultFlag);
        QCOMPARE(model.message, QString());
        QVERIFY(model.list.isEmpty());
    }

    // These texts do not follow the enumerator names: ngo is "NGO", chargeSheet has a space and
    // semiBold is all lower case. Renaming an enumerator must leave them as they are.
    void rawValues()
    {
        QCOMPARE(rawValue(Gender::transgender), QString("transgender"));
        QCOMPARE(rawValue(LodgingGrievanceFor::ngo), QString("NGO"));
        QCOMPARE(rawValue(GrievanceRelatedTo::chargeSheet), QString("Charge Sheet"));
        QCOMPARE(rawValue(userType::citizens), QString("citizens"));
        QCOMPARE(rawValue(userType::officer), QString("officer"));
        QCOMPARE(rawValue(webViewType::aboutUs), QString("About Us"));
        QCOMPARE(rawValue(webViewType::contactUs), QString("Contact Us"));
        QCOMPARE(rawValue(CustomFont::semiBold), QString("semibold"));
        QCOMPARE(rawValue(CustomFont::italic), QString("italic"));
    }

    // The reverse lookup is exact, including case. "semiBold" matches the enumerator's name but
    // not its text "semibold", so it gives no value, and neither does an empty text.
    void fromTextValues()
    {
        QCOMPARE(fromRawValue<GrievanceRelatedTo>("Charge Sheet"), GrievanceRelatedTo::chargeSheet);
        QCOMPARE(fromRawValue<GrievanceRelatedTo>("charge sheet"), std::nullopt);
        QCOMPARE(fromRawValue<LodgingGrievanceFor>("Victim"), LodgingGrievanceFor::victim);
        QCOMPARE(fromRawValue<LodgingGrievanceFor>("victim"), std::nullopt);
        QCOMPARE(fromRawValue<webViewType>("Contact Us"), webViewType::contactUs);
        QCOMPARE(fromRawValue<CustomFont>("semiBold"), std::nullopt);
        QCOMPARE(fromRawValue<userType>(""), std::nullopt);
        QCOMPARE(fromRawValue<Gender>("Male"), std::nullopt);
    }

    // One id stands for different things in the two enums: "3" is chargeSheet in one and ngo in
    // the other.
    void fromIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("relatedTo"); // -1: nothing
        QTest::addColumn<int>("lodgedAs");
        QTest::newRow("1") << "1" << int(GrievanceRelatedTo::fir) << int(LodgingGrievanceFor::informer);
        QTest::newRow("2") << "2" << int(GrievanceRelatedTo::relief) << int(LodgingGrievanceFor::victim);
        QTest::newRow("3") << "3" << int(GrievanceRelatedTo::chargeSheet) << int(LodgingGrievanceFor::ngo);
        QTest::newRow("4") << "4" << -1 << -1;
        QTest::newRow("0") << "0" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
        // Ids are matched as text. QString::toInt would read both " 1" and "01" as 1, so a numeric
        // conversion in fromId would break this row and the next.
        QTest::newRow("leading blank") << " 1" << -1 << -1;
        QTest::newRow("leading zero") << "01" << -1 << -1;
    }
    void fromIds()
    {
        QFETCH(QString, id);
        QFETCH(int, relatedTo);
        QFETCH(int, lodgedAs);
        const auto r = fromId<GrievanceRelatedTo>(id);
        const auto l = fromId<LodgingGrievanceFor>(id);
        // Folds the optional into the int column, which works as long as no enumerator has the
        // value -1.
        QCOMPARE(r ? int(*r) : -1, relatedTo);
        QCOMPARE(l ? int(*l) : -1, lodgedAs);
    }

    // The fixture names transgender "Trans Person", so display names and text
    // values can be told apart.
    void genderReading_data()
    {
        // The exact reader takes only the display name in its own case. The lenient one also takes
        // the display name or the raw value in any case: "trans person" gives nothing from the
        // first and transgender from the second.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exact");   // genderFromLocalizedName; -1: nothing
        QTest::addColumn<int>("lenient"); // genderFromText
        const int m = int(Gender::male), f = int(Gender::female), t = int(Gender::transgender);
        QTest::newRow("Male") << "Male" << m << m;
        QTest::newRow("Female") << "Female" << f << f;
        QTest::newRow("display name") << "Trans Person" << t << t;
        QTest::newRow("display name, other case") << "trans person" << -1 << t;
        QTest::newRow("raw female") << "female" << -1 << f;
        QTest::newRow("raw upper") << "FEMALE" << -1 << f;
        QTest::newRow("raw transgender") << "transgender" << -1 << t;
        // This is the raw value with a capital letter and not the fixture's display name, so only
        // the lenient reader may accept it.
        QTest::newRow("key, not display") << "Transgender" << -1 << t;
        QTest::newRow("unknown") << "other" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
    }
    void genderReading()
    {
        QFETCH(QString, text);
        QFETCH(int, exact);
        QFETCH(int, lenient);
        const auto e = genderFromLocalizedName(text);
        const auto l = genderFromText(text);
        QCOMPARE(e ? int(*e) : -1, exact);
        QCOMPARE(l ? int(*l) : -1, lenient);
    }

    void localizedTitles()
    {
        QCOMPARE(localizedTitle(GrievanceRelatedTo::chargeSheet), QString("Charge Sheet"));
        QCOMPARE(localizedTitle(LodgingGrievanceFor::ngo), QString("NGO"));
    }
};

// Creates a QCoreApplication only, so no display is needed. The include below holds the
// meta-object code for the Q_OBJECT class above and has to come after it.
QTEST_GUILESS_MAIN(TestMasterData)
#include "tst_masterdata.moc"
