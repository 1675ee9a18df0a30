/*
 * Feeds property lists to the reader, from a data file, from inline XML and from unusable paths,
 * and checks the values or the refusal. A good list comes back as an optional QVariant holding
 * maps, lists or scalars; a bad one comes back empty, with the reason in an optional error string.
 * The reader is strict: one fault anywhere rejects the whole document, and no partial result is
 * returned.
 */
#include "Base/PlistReader.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPlistReader : public QObject {
    Q_OBJECT
private slots:
    void readsEveryValueKind()
    {
        const auto root = PlistReader::readFile(QStringLiteral(GRIEVANCE_TEST_DATA_DIR "/plist/all-types.plist"));
        // Must come before root is dereferenced; a failed QVERIFY leaves the test here.
        QVERIFY(root);
        QCOMPARE(root->typeId(), QMetaType::QVariantMap);
        const QVariantMap map = root->toMap();
        QCOMPARE(map.size(), 9);
        QCOMPARE(map.value("text"), QVariant(QString("Tom & Jerry <3")));
        // An empty string element still gives an entry, which the map size of 9 above also counts.
        QCOMPARE(map.value("empty"), QVariant(QString()));
        QCOMPARE(map.value("count"), QVariant(qlonglong(-42)));
        QCOMPARE(map.value("ratio"), QVariant(2.5));
        QCOMPARE(map.value("on"), QVariant(true));
        QCOMPARE(map.value("off"), QVariant(false));
        // The date is compared as UTC, so the result does not depend on the machine's time zone.
        QCOMPARE(map.value("when").toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 15, 30), Qt::UTC));
        QCOMPARE(map.value("bytes").toByteArray(), QByteArray("Hello"));
        const QVariantList list = map.value("list").toList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0), QVariant(QString("a")));
        QCOMPARE(list.at(1).typeId(), QMetaType::QVariantMap);
        QCOMPARE(list.at(2).typeId(), QMetaType::QVariantList);
    }

    // The root may be any value, not just a dict. Integers may be hex (0x1F is 31) or padded with
    // blanks, and an empty array is a valid empty list, not a failure.
    void scalarRoots_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("string") << QByteArray("<string>Select</string>") << QVariant(QString("Select"));
        QTest::newRow("hex integer") << QByteArray("<integer>0x1F</integer>") << QVariant(qlonglong(31));
        QTest::newRow("padded integer") << QByteArray("<integer> 7 </integer>") << QVariant(qlonglong(7));
        QTest::newRow("exponent real") << QByteArray("<real>1e3</real>") << QVariant(1000.0);
        QTest::newRow("empty array") << QByteArray("<array/>") << QVariant(QVariantList());
    }
    void scalarRoots()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVariant, expected);
        const auto root = PlistReader::read("<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>");
        QVERIFY(root);
        QCOMPARE(*root, expected);
    }

    // Each row breaks one rule, most of them inside the otherwise valid wrapper in head. Some are
    // well-formed XML and fail only on property list rules, such as a key without a value or an
    // unknown element.
    void malformedIsRejected_data()
    {
        QTest::addColumn<QByteArray>("xml");
        const QByteArray head = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not xml") << QByteArray("Select = Select;");
        QTest::newRow("other root element") << QByteArray("<dict><key>a</key><string>b</string></dict>");
        QTest::newRow("empty plist") << head + "</plist>";
        QTest::newRow("two roots") << head + "<string>a</string><string>b</string></plist>";
        QTest::newRow("unclosed dict") << head + "<dict><key>a</key><string>b</string></plist>";
        QTest::newRow("truncated") << head + "<dict><key>a</key><string>b</str";
        QTest::newRow("key without value") << head + "<dict><key>a</key></dict></plist>";
        QTest::newRow("value without key") << head + "<dict><string>b</string></dict></plist>";
        // A repeated key is an error; neither the first nor the last value wins.
        QTest::newRow("duplicate key") << head + "<dict><key>a</key><true/><key>a</key><false/></dict></plist>";
        QTest::newRow("unknown element") << head + "<dict><key>a</key><number>1</number></dict></plist>";
        QTest::newRow("text in dict") << head + "<dict>stray<key>a</key><true/></dict></plist>";
        QTest::newRow("element in string") << head + "<string>a<b/>c</string></plist>";
        QTest::newRow("text in true") << head + "<true>yes</true></plist>";
        // The whole text must be a number, so the leading 12 is not accepted by itself.
        QTest::newRow("bad integer") << head + "<integer>12abc</integer></plist>";
        QTest::newRow("empty integer") << head + "<integer/></plist>";
        QTest::newRow("bad real") << head + "<real>two</real></plist>";
        QTest::newRow("bad date") << head + "<date>yesterday</date></plist>";
        // A date needs its zone; without one it is refused, not taken as local time.
        QTest::newRow("date without zone") << head + "<date>2024-03-01T10:15:30</date></plist>";
        QTest::newRow("bad base64") << head + "<data>SGVsbG8*</data></plist>";
        // The first root is complete, so the reader has to go on to the end of the input to notice
        // this.
        QTest::newRow("element after plist") << head + "<true/></plist><true/>";
        QTest::newRow("mismatched tags") << head + "<array><true/></dict></plist>";
    }
    void malformedIsRejected()
    {
        QFETCH(QByteArray, xml);
        QString error;
        QVERIFY(!PlistReader::read(xml, &error));
        // XML errors and property list errors share this opening, so callers can tell them from a
        // file that could not be opened.
        QVERIFY(error.startsWith("The property list is malformed"));
    }

    // The tags balance, so it is the depth that is refused. The test does not fix the limit, only
    // that 1000 levels lie beyond it.
    void deepNestingIsRejected()
    {
        QByteArray xml = "<plist>";
        for (int i = 0; i < 1000; ++i)
            xml += "<array>";
        for (int i = 0; i < 1000; ++i)
            xml += "</array>";
        xml += "</plist>";
        QVERIFY(!PlistReader::read(xml));
    }

    void unreadablePathsGiveNothing()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!PlistReader::readFile(dir.filePath("missing.plist"), &error));
        QVERIFY(error.startsWith("The property list could not be opened"));
        // A directory exists but is no readable file, and gives nothing just like a missing path.
        // The error argument may be left out.
        QVERIFY(!PlistReader::readFile(dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestPlistReader)
#include "tst_plistreader.moc"
