/*
 * Checks DateConverter in both directions, text to date and date to text, with the local zone
 * fixed at +05:30. Slots ending in _data supply rows, and Qt Test runs the slot of the matching
 * name once per row. Two pieces of process-wide state matter: ICU's default locale, set once
 * before the tests, and the Clock override, which blankGivesNow installs and cleanup clears. Text
 * that doesn't fit its format must give an empty optional, while blank text must give the current
 * time from Clock.
 */
#include "Base/Clock.h"
#include "Base/DateConverter.h"

#include <QtTest>

#include <unicode/locid.h>

// Runs with TZ=Asia/Kolkata (+05:30, no daylight saving), set by the test's CMake entry.
class TestDateConverter : public QObject {
    Q_OBJECT
private:
    // Builds the date in the process's local zone, because no time spec is passed. The omitted
    // time is midnight, which is what a format without a time is expected to parse to.
    static QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    }

private slots:
    void initTestCase()
    {
        // 5.5 hours times 3600 is 19800 seconds. If the zone isn't set, the run stops here instead
        // of failing later in rows that look unrelated.
        QCOMPARE(local(2023, 4, 5).offsetFromUtc(), 19800);
        // The device's language must not reach the month names.
        UErrorCode status = U_ZERO_ERROR;
        // A formatter that followed this default would write German month names, such as "März"
        // for March, and the row expecting "05 Mar, 2023" would fail.
        icu::Locale::setDefault(icu::Locale("de_DE"), status);
        QVERIFY(U_SUCCESS(status));
    }
    // Runs after every row, even a failed one, so the fixed time of blankGivesNow can't reach a
    // later test.
    void cleanup() { Clock::setOverride({}); }

    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("dd-MM-yyyy") << "dd-MM-yyyy"
                                    << "05-04-2023" << local(2023, 4, 5);
        QTest::newRow("dd-MM-yyyy HH:mm") << "dd-MM-yyyy HH:mm"
                                          << "05-04-2023 14:07" << local(2023, 4, 5, 14, 7);
        QTest::newRow("dd-MM-yyyy HH:mm:ss") << "dd-MM-yyyy HH:mm:ss"
                                             << "29-02-2024 23:59:58" << local(2024, 2, 29, 23, 59, 58);
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy"
                                    << "31/12/1999" << local(1999, 12, 31);
        QTest::newRow("dd MMM, yyyy") << "dd MMM, yyyy"
                                      << "05 Mar, 2023" << local(2023, 3, 5);
        // A format without a date takes its day from 1 January 1970: "09:30" is read as 1970-01-01
        // 09:30 local time.
        QTest::newRow("HH:mm") << "HH:mm"
                               << "09:30" << local(1970, 1, 1, 9, 30);
        QTest::newRow("HH:mm:ss") << "HH:mm:ss"
                                  << "21:05:07" << local(1970, 1, 1, 21, 5, 7);
        // The offset equals the local one, so formatting gives the same text back. Text with
        // another offset would come back rewritten, so such texts are only parsed, in
        // otherZonesAreReadAsTheSameInstant.
        QTest::newRow("ISO with offset") << "yyyy-MM-dd'T'HH:mm:ssXXX"
                                         << "2023-04-05T10:20:30+05:30" << local(2023, 4, 5, 10, 20, 30);
    }
    void formats()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDateTime, date);
        const std::optional<QDateTime> parsed = DateConverter::dateFromString(text, format);
        // Returns from the test when parsing failed, so the next line never dereferences an empty
        // optional.
        QVERIFY(parsed);
        QCOMPARE(*parsed, date);
        // Formats the expected date, not the parsed one, so each direction is checked on its own.
        QCOMPARE(DateConverter::stringFromDate(date, format), text);
    }

    void otherZonesAreReadAsTheSameInstant_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("utc") << "2023-04-05T04:50:30Z";
        // 23:50:30 plus five hours is 04:50:30 UTC on the next day, the same instant as the row
        // above.
        QTest::newRow("minus") << "2023-04-04T23:50:30-05:00";
    }
    void otherZonesAreReadAsTheSameInstant()
    {
        QFETCH(QString, text);
        const auto parsed = DateConverter::dateFromString(text, "yyyy-MM-dd'T'HH:mm:ssXXX");
        QVERIFY(parsed);
        QCOMPARE(parsed->toUTC(), QDateTime(QDate(2023, 4, 5), QTime(4, 50, 30), Qt::UTC));
    }

    void timeOfADay()
    {
        // Fields that the format leaves out are dropped without rounding: 14:07:09 gives "14:07".
        const QDateTime date = local(2023, 4, 5, 14, 7, 9);
        QCOMPARE(DateConverter::stringFromDate(date, "HH:mm"), QString("14:07"));
        QCOMPARE(DateConverter::stringFromDate(date, "HH:mm:ss"), QString("14:07:09"));
        QCOMPARE(DateConverter::stringFromDate(date, "dd MMM, yyyy"), QString("05 Apr, 2023"));
    }

    void blankGivesNow_data()
    {
        QTest::addColumn<QString>("text");
        // A null and an empty QString compare equal but are distinct states, so both are tried.
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("line breaks") << "\n \t\r\n";
    }
    void blankGivesNow()
    {
        QFETCH(QString, text);
        const QDateTime now = local(2022, 8, 15, 10, 0);
        // With the clock held still, the result can be compared exactly; the real time would move
        // on between the two readings.
        Clock::setOverride([now] { return now; });
        QCOMPARE(DateConverter::dateFromString(text, "dd-MM-yyyy"), std::optional<QDateTime>(now));
    }

    void unparsableGivesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("other order") << "dd-MM-yyyy"
                                     << "2023-04-05";
        // A lenient calendar would roll 31 February 2023 over to 3 March; here the text must be
        // refused.
        QTest::newRow("no such day") << "dd-MM-yyyy"
                                     << "31-02-2023";
        QTest::newRow("month 13") << "dd/MM/yyyy"
                                  << "05/13/2023";
        QTest::newRow("wrong separator") << "dd/MM/yyyy"
                                         << "05-04-2023";
        // The whole text has to match, not just its beginning.
        QTest::newRow("trailing text") << "dd-MM-yyyy"
                                       << "05-04-2023 junk";
        QTest::newRow("missing time") << "dd-MM-yyyy HH:mm"
                                      << "05-04-2023";
        QTest::newRow("hour 25") << "HH:mm"
                                 << "25:00";
        QTest::newRow("missing comma") << "dd MMM, yyyy"
                                       << "05 Apr 2023";
        QTest::newRow("unknown month") << "dd MMM, yyyy"
                                       << "05 Foo, 2023";
        QTest::newRow("missing offset") << "yyyy-MM-dd'T'HH:mm:ssXXX"
                                        << "2023-04-05T10:20:30";
        QTest::newRow("words") << "dd-MM-yyyy"
                               << "yesterday";
    }
    void unparsableGivesNothing()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(DateConverter::dateFromString(text, format), std::nullopt);
    }

    void absentDateGivesEmptyText()
    {
        // An invalid QDateTime and an empty optional both stand for "no date" and must give empty
        // text.
        QCOMPARE(DateConverter::stringFromDate(QDateTime(), "dd-MM-yyyy"), QString());
        QCOMPARE(DateConverter::stringFromDate(std::optional<QDateTime>(), "dd-MM-yyyy"), QString());
    }
};

QTEST_GUILESS_MAIN(TestDateConverter)
#include "tst_dateconverter.moc"
