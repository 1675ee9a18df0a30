/*
 * Pins down how loosely typed values become text, Boolean, double and int. Each table row holds
 * one input with its four expected results, and convert() runs all four converters on it. Input
 * with no reading in the target type gives an empty text, false or zero instead of an error. A
 * separate test checks that parsing keeps the decimal point whatever the C locale says.
 */
#include "Base/Converters.h"

#include <QtTest>

#include <limits>

class TestConverters : public QObject {
    Q_OBJECT
private slots:
    void convert_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("integer");

        // absent and null
        QTest::newRow("absent") << QVariant() << "" << false << 0.0 << 0;
        QTest::newRow("json null") << QVariant::fromValue(nullptr) << "" << false << 0.0 << 0;
        // numbers, Booleans included
        QTest::newRow("12") << QVariant(qlonglong(12)) << "12" << true << 12.0 << 12;
        QTest::newRow("int 0") << QVariant(0) << "0" << false << 0.0 << 0;
        QTest::newRow("-7") << QVariant(-7) << "-7" << true << -7.0 << -7;
        QTest::newRow("1.5") << QVariant(1.5) << "1.5" << true << 1.5 << 1;
        // The int result drops the fraction towards zero, so 3.9 gives 3 and -3.9 gives -3;
        // rounding would give 4 and -4.
        QTest::newRow("3.9") << QVariant(3.9) << "3.9" << true << 3.9 << 3;
        QTest::newRow("-3.9") << QVariant(-3.9) << "-3.9" << true << -3.9 << -3;
        QTest::newRow("double 12.0") << QVariant(12.0) << "12" << true << 12.0 << 12;
        QTest::newRow("0.1") << QVariant(0.1) << "0.1" << true << 0.1 << 0;
        // The binary sum is slightly above 0.3 and needs 17 significant digits to show it, so the
        // text form must use fewer.
        QTest::newRow("0.1 + 0.2") << QVariant(0.1 + 0.2) << "0.3" << true << 0.1 + 0.2 << 0;
        // Whole doubles keep all their digits in the text, here 13, without a fraction or
        // exponent. The int result stops at the largest int instead of wrapping.
        QTest::newRow("whole double") << QVariant(1234567890123.0) << "1234567890123" << true << 1234567890123.0
                                      << std::numeric_limits<int>::max();
        QTest::newRow("huge double") << QVariant(1e20) << "1e+20" << true << 1e20 << std::numeric_limits<int>::max();
        QTest::newRow("unsigned") << QVariant(qulonglong(18446744073709551615ull)) << "18446744073709551615" << true
                                  << 18446744073709551615.0 << std::numeric_limits<int>::max();
        // A real Boolean reads as the number 1, unlike the text "true" below, which keeps its
        // wording and has the number 0.
        QTest::newRow("true") << QVariant(true) << "1" << true << 1.0 << 1;
        QTest::newRow("false") << QVariant(false) << "0" << false << 0.0 << 0;
        // texts: read as text, even when they look like numbers
        QTest::newRow("text 12") << QVariant("12") << "12" << true << 12.0 << 12;
        QTest::newRow("text 2.5") << QVariant("2.5") << "2.5" << true << 2.5 << 2;
        // The number is read from the longest numeric start, and the rest is ignored.
        QTest::newRow("text 12abc") << QVariant("12abc") << "12abc" << true << 12.0 << 12;
        QTest::newRow("text abc") << QVariant("abc") << "abc" << false << 0.0 << 0;
        QTest::newRow("text true") << QVariant("true") << "true" << true << 0.0 << 0;
        QTest::newRow("text yes") << QVariant("yes") << "yes" << true << 0.0 << 0;
        QTest::newRow("text Y") << QVariant("Y") << "Y" << true << 0.0 << 0;
        QTest::newRow("text 1") << QVariant("1") << "1" << true << 1.0 << 1;
        QTest::newRow("text false") << QVariant("false") << "false" << false << 0.0 << 0;
        QTest::newRow("text no") << QVariant("no") << "no" << false << 0.0 << 0;
        QTest::newRow("text 0") << QVariant("0") << "0" << false << 0.0 << 0;
        QTest::newRow("empty text") << QVariant("") << "" << false << 0.0 << 0;
        // The Boolean of a text depends on the first character after blanks, a sign and zeros.
        // Here that is 7, so the flag is true; in the next row it is y, which gives true although
        // the number is 0.
        QTest::newRow("padded signed zeros") << QVariant("  -007x") << "  -007x" << true << -7.0 << -7;
        QTest::newRow("zeros then yes") << QVariant("+00yes") << "+00yes" << true << 0.0 << 0;
        // After the leading zero comes the point, so the flag is false even though the number is
        // 0.5. The double 0.1 above is true, because a real number is only compared with zero.
        QTest::newRow("zero point five") << QVariant("0.5") << "0.5" << false << 0.5 << 0;
        // The double takes the exponent and gives 1500, while the int reading stops at the point
        // and gives 1.
        QTest::newRow("exponent") << QVariant("1.5e3kg") << "1.5e3kg" << true << 1500.0 << 1;
        // An exponent mark without digits is not part of the number.
        QTest::newRow("dangling exponent") << QVariant("2e") << "2e" << true << 2.0 << 2;
        QTest::newRow("leading point") << QVariant(".25") << ".25" << false << 0.25 << 0;
        QTest::newRow("sign only") << QVariant("-") << "-" << false << 0.0 << 0;
        QTest::newRow("int overflow") << QVariant("99999999999") << "99999999999" << true << 99999999999.0
                                      << std::numeric_limits<int>::max();
        QTest::newRow("int underflow") << QVariant("-99999999999") << "-99999999999" << true << -99999999999.0
                                       << std::numeric_limits<int>::min();
        QTest::newRow("newline first") << QVariant("\n 42") << "\n 42" << true << 42.0 << 42;
        // other kinds
        QTest::newRow("one character") << QVariant(QChar(u'x')) << "x" << false << 0.0 << 0;
        QTest::newRow("list") << QVariant(QVariantList{1, 2}) << "" << false << 0.0 << 0;
        QTest::newRow("dictionary") << QVariant(QVariantMap{{"a", 1}}) << "" << false << 0.0 << 0;
        // Bytes are not treated as text, even when they hold digits.
        QTest::newRow("bytes") << QVariant(QByteArray("12")) << "" << false << 0.0 << 0;
    }
    void convert()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, flag);
        QFETCH(double, number);
        QFETCH(int, integer);
        QCOMPARE(anyToString(value), text);
        QCOMPARE(anyToBool(value), flag);
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 has to be met
        // exactly.
        QCOMPARE(anyToDouble(value), number);
        QCOMPARE(anyToInt(value), integer);
    }

    void doubleIgnoresTheProcessLocale()
    {
        // Copies the name, since a later setlocale() call may overwrite the buffer behind the
        // returned pointer.
        const QByteArray before = setlocale(LC_NUMERIC, nullptr);
        // German uses a decimal comma, so a parser that follows the locale would stop at the point
        // and return 2.
        if (!setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no German locale installed");
        const double value = anyToDouble(QVariant("2.5"));
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and would keep the German locale for later tests.
        setlocale(LC_NUMERIC, before.constData());
        QCOMPARE(value, 2.5);
    }
};

QTEST_GUILESS_MAIN(TestConverters)
#include "tst_converters.moc"
