/*
 * Pins down how JSON text becomes QVariant values and how those are written back. Reading accepts
 * any single JSON value and reports success through a flag, so that a valid null can be told from
 * a failure. Writing gives an empty string when the value is not a list or map, or when something
 * inside it has no JSON form. The data functions supply the rows, and nesting depth is tested on
 * both sides of its limit.
 */
#include "Network/Json.h"

#include <QDate>
#include <QtTest>

#include <limits>

class TestJson : public QObject {
    Q_OBJECT
private slots:
    void parsesAnyTopLevelValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("object") << QByteArray(R"({"_resultflag":true,"message":"ok","n":[1,2]})")
                                << QVariant(QVariantMap{
                                       {"_resultflag", true}, {"message", "ok"}, {"n", QVariantList{1, 2}}});
        QTest::newRow("list") << QByteArray(R"([{"id":"1"},"x"])")
                              << QVariant(QVariantList{QVariantMap{{"id", "1"}}, "x"});
        QTest::newRow("string") << QByteArray(R"("text")") << QVariant("text");
        // The raw literal leaves the escapes in the input, so it is the JSON parser that has to
        // resolve them.
        QTest::newRow("escaped unicode") << QByteArray(R"("\u0930\u093e\u092e")") << QVariant("राम");
        QTest::newRow("raw unicode") << QByteArray("\"राम\"") << QVariant("राम");
        QTest::newRow("integer") << QByteArray("42") << QVariant(42);
        QTest::newRow("negative") << QByteArray("-7") << QVariant(-7);
        // 12345678901 is above the int limit of 2147483647, so this row must come back as
        // qlonglong while 42 stays an int.
        QTest::newRow("beyond int") << QByteArray("12345678901") << QVariant(qlonglong(12345678901));
        QTest::newRow("fraction") << QByteArray("2.5") << QVariant(2.5);
        QTest::newRow("true") << QByteArray(" true ") << QVariant(true);
    }
    void parsesAnyTopLevelValue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVariant, expected);
        // Starting at false proves that parse() sets the flag; the rejection test starts at true
        // for the same reason.
        bool ok = false;
        const QVariant value = Json::parse(text, &ok);
        QVERIFY(ok);
        QCOMPARE(value, expected);
        // QVariant compares numbers of different types by value, so an int 42 would equal a
        // qlonglong 42. The type check catches that difference.
        QCOMPARE(value.typeId(), expected.typeId());
    }

    // A null must keep its key in the map, otherwise it would look like an absent field and would
    // be lost when the map is written again.
    void nullIsANullValue()
    {
        bool ok = false;
        const QVariantMap map = Json::parse(R"({"a":null})", &ok).toMap();
        QVERIFY(ok);
        QVERIFY(map.contains("a"));
        QVERIFY(map["a"].isNull());
        QCOMPARE(Json::jsonString(map), QString(R"({"a":null})"));
    }

    void rejectsWhatIsNotOneJsonDocument_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks") << QByteArray("  \n");
        QTest::newRow("html") << QByteArray("<html>Bad gateway</html>");
        QTest::newRow("unterminated") << QByteArray(R"({"a":1)");
        QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})");
        QTest::newRow("comment") << QByteArray("// note\n{}");
        QTest::newRow("single quotes") << QByteArray("{'a':1}");
        QTest::newRow("NaN") << QByteArray("NaN");
        QTest::newRow("two documents") << QByteArray("{} {}");
        // The NUL is appended as a character because a QByteArray built from a plain literal ends
        // at the first NUL, which would leave a valid document.
        QTest::newRow("a NUL after a document") << QByteArray(R"({"_resultflag":true})") + '\0' + "garbage";
        QTest::newRow("a document ended by a NUL") << QByteArray(R"({"_resultflag":true})") + '\0';
        QTest::newRow("a NUL inside a text") << QByteArray("{\"a\":\"x") + '\0' + "y\"}";
        // The bytes 0xff and 0xfe occur in no valid UTF-8 text.
        QTest::newRow("invalid UTF-8") << QByteArray("\"\xff\xfe\"");
        QTest::newRow("unquoted key") << QByteArray("{a:1}");
        // A hostile reply must not run the conversion out of stack.
        QTest::newRow("nested too deep") << QByteArray(200000, '[') + QByteArray(200000, ']');
        // The braces balance, so depth is the one reason to refuse this text. Objects get their
        // own row beside the lists.
        QTest::newRow("objects nested too deep")
            << QByteArray(R"({"a":)").repeated(100000) + "1" + QByteArray(100000, '}');
    }
    void rejectsWhatIsNotOneJsonDocument()
    {
        QFETCH(QByteArray, text);
        bool ok = true;
        QVERIFY(!Json::parse(text, &ok).isValid());
        QVERIFY(!ok);
    }

    void nestingIsReadUpToTheLimit()
    {
        // For three levels this builds [[[1]]].
        const auto nested = [](int levels) { return QByteArray(levels, '[') + "1" + QByteArray(levels, ']'); };
        bool ok = false;
        QVariant value = Json::parse(nested(Json::maxDepth), &ok);
        QVERIFY(ok);
        // Takes off all levels but one: with a limit of three, two steps lead from [[[1]]] to [1].
        // Losing a level on the way would change what is left.
        for (int level = 1; level < Json::maxDepth; ++level)
            value = value.toList().value(0);
        QCOMPARE(value, QVariant(QVariantList{1}));
        // One level too many voids the whole document instead of cutting off its inner part.
        QVERIFY(!Json::parse(nested(Json::maxDepth + 1), &ok).isValid());
        QVERIFY(!ok);
    }

    void writesCompactAndPrettyText()
    {
        const QVariantMap map{{"b", QVariantList{1, "x", false}}, {"a", QVariantMap{{"k", 2.5}}}, {"name", "राम"}};
        const QString compact = Json::jsonString(map);
        // Keys come out sorted because QVariantMap is ordered, whatever the order above, and
        // non-ASCII text is written as it is, without escapes.
        QCOMPARE(compact, QString(R"({"a":{"k":2.5},"b":[1,"x",false],"name":"राम"})"));
        const QString pretty = Json::jsonString(map, true);
        QVERIFY(pretty.contains('\n'));
        QCOMPARE(Json::parse(pretty.toUtf8()), QVariant(map));
        QCOMPARE(Json::jsonString(QVariantList{QVariantMap{{"id", 1}}}), QString(R"([{"id":1}])"));
        QCOMPARE(Json::jsonString(QStringList{"a", "b"}), QString(R"(["a","b"])"));
    }

    void jsonStringIsEmptyForWhatJsonCannotCarry_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("absent") << QVariant();
        // Bare texts and numbers give an empty string as well, although parse() reads both at the
        // top level.
        QTest::newRow("plain text") << QVariant("text");
        QTest::newRow("number") << QVariant(5);
        // One unsupported value deep inside empties the whole result; it is neither dropped nor
        // replaced by null.
        QTest::newRow("date inside") << QVariant(QVariantMap{{"d", QDate(2024, 1, 2)}});
        QTest::newRow("NaN inside") << QVariant(QVariantList{std::numeric_limits<double>::quiet_NaN()});
        QTest::newRow("infinity deep inside")
            << QVariant(QVariantMap{{"a", QVariantList{QVariantMap{{"b", std::numeric_limits<double>::infinity()}}}}});
    }
    void jsonStringIsEmptyForWhatJsonCannotCarry()
    {
        QFETCH(QVariant, value);
        QCOMPARE(Json::jsonString(value), QString());
    }

    void fromVariantReportsUnsupportedValues()
    {
        bool ok = true;
        // An unsupported value and an absent one both convert to a JSON null, so the flag is what
        // tells them apart: false here, true for the empty QVariant below.
        QVERIFY(Json::fromVariant(QVariant(QDate(2024, 1, 2)), &ok).is_null());
        QVERIFY(!ok);
        QCOMPARE(Json::fromVariant(QVariant(), &ok), nlohmann::json(nullptr));
        QVERIFY(ok);
        // This value, 18446744073709551615, does not fit a signed 64-bit integer, so both
        // directions have to keep it unsigned.
        QCOMPARE(Json::fromVariant(QVariant(quint64(std::numeric_limits<quint64>::max())), &ok),
                 nlohmann::json(std::numeric_limits<std::uint64_t>::max()));
        QVERIFY(ok);
        QCOMPARE(Json::toVariant(nlohmann::json(std::numeric_limits<std::uint64_t>::max())),
                 QVariant(std::numeric_limits<qulonglong>::max()));
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
