/*
 * Runs patterns against texts and checks which of the matcher's results comes back, and that the
 * yes-or-no form agrees with it. Bad patterns, overlong input and runaway matching each have their
 * own result, distinct from a plain mismatch. Limits and the log sink are global state, so the
 * fixture silences the log at the start and resets the limits after each row.
 */
#include "Base/Log.h"
#include "Base/RegexMatcher.h"

#include <QtTest>

using Result = RegexMatcher::Result;
Q_DECLARE_METATYPE(RegexMatcher::Result)

namespace {
const QString emailPattern = QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}");
}

class TestRegexMatcher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Log::setSink([](const QString&) {});
    }
    // Zero does not mean a limit of zero characters: inputLengthIsBounded runs after this reset
    // and still has a non-empty text accepted.
    void cleanup()
    {
        RegexMatcher::setTimeLimit(0);
        RegexMatcher::setMaxInputLength(0);
    }

    void evaluate_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Result>("expected");
        QTest::newRow("e-mail") << emailPattern << "citizen.one@example.gov.in" << Result::match;
        QTest::newRow("e-mail without domain") << emailPattern << "citizen@" << Result::noMatch;
        // The pattern must cover the whole text, as if anchored at both ends: four of the five
        // digits match, which is not enough. Anchors written in the pattern, as in the document
        // number row, do no harm.
        QTest::newRow("whole text only") << "[0-9]{4}"
                                         << "12345" << Result::noMatch;
        QTest::newRow("prefix is not enough") << "ABC"
                                              << "ABCD" << Result::noMatch;
        QTest::newRow("document number") << "^[A-Z]{5}[0-9]{4}[A-Z]{1}$"
                                         << "ABCDE1234F" << Result::match;
        QTest::newRow("empty pattern, empty text") << ""
                                                   << "" << Result::match;
        QTest::newRow("non-ASCII text") << "\\p{L}+" << QString::fromUtf8("Grievance\xC3\xA9") << Result::match;
        QTest::newRow("unclosed group") << "([A-Z]+"
                                        << "ABC" << Result::invalidPattern;
        QTest::newRow("unclosed class") << "[A-Z"
                                        << "A" << Result::invalidPattern;
        QTest::newRow("bad repeat") << "*abc"
                                    << "abc" << Result::invalidPattern;
        QTest::newRow("bad escape") << "\\"
                                    << "x" << Result::invalidPattern;
        // The 40 letters can be split among the nested repeats in 2^39 ways, and the final "!"
        // defeats every one. The engine gives up, which is reported as failed and not as noMatch.
        QTest::newRow("catastrophic") << "(a+)+$" << QString(40, u'a') + u'!' << Result::failed;
        QTest::newRow("nested catastrophic") << "^(([a-z])+.)+[A-Z]([a-z])+$"
                                             << "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!" << Result::failed;
    }
    void evaluate()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(Result, expected);
        QCOMPARE(RegexMatcher::evaluate(pattern, text), expected);
        // Every result other than match, errors included, becomes false here.
        QCOMPARE(RegexMatcher::matches(pattern, text), expected == Result::match);
    }

    void inputLengthIsBounded()
    {
        // The limit is inclusive: a text of exactly that length is still matched, and one more
        // character is refused before the pattern counts. With the limit at 4, "1234" passes and
        // "12345" is too long.
        const QString atLimit(RegexMatcher::maxInputLength(), u'7');
        QVERIFY(RegexMatcher::matches("[0-9]+", atLimit));
        QCOMPARE(RegexMatcher::evaluate("[0-9]+", atLimit + u'7'), Result::inputTooLong);
        RegexMatcher::setMaxInputLength(4);
        QCOMPARE(RegexMatcher::evaluate("[0-9]+", "12345"), Result::inputTooLong);
        QVERIFY(RegexMatcher::matches("[0-9]+", "1234"));
    }

    void failuresAreLogged()
    {
        QStringList lines;
        // This sink writes to the local list, so it must be replaced before the list goes out of
        // scope.
        Log::setSink([&](const QString& line) { lines << line; });
        QVERIFY(!RegexMatcher::matches("(", "x"));
        Log::setSink([](const QString&) {});
        // One failed call logs exactly one line, even though matches itself returns only false.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("RegexMatcher: invalid pattern"));
    }
};

QTEST_GUILESS_MAIN(TestRegexMatcher)
#include "tst_regexmatcher.moc"
