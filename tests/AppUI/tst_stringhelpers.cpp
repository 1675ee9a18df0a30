/*
 * Checks the text helpers for trimming, pattern matching, cutting by character and turning HTML
 * into plain or styled text, together with the helper that scales down images. Most tests are
 * tables of input and expected output, with rows chosen for the edges: empty text, positions out
 * of range, broken patterns and text that cannot be encoded. The helpers are called directly and
 * share no state between tests, so rows can be added or reordered freely.
 */
#include "Base/FontPalette.h"
#include "Base/ImageHelpers.h"
#include "Base/StringHelpers.h"

#include <QTest>
#include <QTextBlock>

using namespace StringHelpers;

class TestStringHelpers : public QObject {
    Q_OBJECT
private slots:
    void blankAndTrimmed_data();
    void blankAndTrimmed();
    void matchesRegex_data();
    void matchesRegex();
    void panPattern_data();
    void panPattern();
    void substringByCharacter_data();
    void substringByCharacter();
    void htmlToPlainText_data();
    void htmlToPlainText();
    void htmlToAttributedStringUsesTitleFont();
    void resizedImage_data();
    void resizedImage();
};

// Text is blank when trimming leaves nothing, so the two expected columns must agree in each row.
void TestStringHelpers::blankAndTrimmed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("trimmedText");
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("two blanks") << "  " << true << "";
    QTest::newRow("tabs and line breaks") << "\t\n\r\n" << true << "";
    QTest::newRow("no-break and ideographic spaces") << QString::fromUtf8("\u00a0\u3000") << true << "";
    QTest::newRow("word with blanks") << "  word " << false << "word";
    QTest::newRow("inner blanks kept") << "\na b\t" << false << "a b";
    // U+200B is a format character and not white space in Unicode, so it is neither trimmed nor
    // blank, although nothing is seen on screen.
    QTest::newRow("zero-width space is text") << QString::fromUtf8("\u200b") << false << QString::fromUtf8("\u200b");
}

void TestStringHelpers::blankAndTrimmed()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QFETCH(QString, trimmedText);
    QCOMPARE(isBlank(text), blank);
    QCOMPARE(trimmed(text), trimmedText);
    // nilIfBlank keeps the text as it is, blanks included.
    QCOMPARE(nilIfBlank(text), blank ? std::nullopt : std::optional<QString>(text));
}

// The pattern has to cover the whole text, as if it were anchored at both ends, and anchors
// written in the pattern do no harm.
void TestStringHelpers::matchesRegex_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    // Document-type patterns come from the service, so a bad one must only fail to match.
    QTest::newRow("whole text") << "[0-9]{12}"
                                << "123412341234" << true;
    QTest::newRow("part of the text is not enough") << "[0-9]{4}"
                                                    << "12345" << false;
    QTest::newRow("anchors allowed") << "^[A-Z]{2}[0-9]{2}$"
                                     << "MH12" << true;
    QTest::newRow("letters beyond ASCII") << "\\p{L}+" << QString::fromUtf8("José") << true;
    QTest::newRow("invalid pattern") << "([A-Z]+"
                                     << "ABC" << false;
    // The nested repeat lets a backtracking matcher split the 40 letters in a number of ways that
    // doubles with each letter, and the final "!" makes all of them fail. The call must still come
    // back, with no match.
    QTest::newRow("runaway pattern") << "(a+)+$" << QString(40, u'a') + u'!' << false;
    QTest::newRow("empty pattern, empty text") << ""
                                               << "" << true;
}

void TestStringHelpers::matchesRegex()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(StringHelpers::matchesRegex(text, pattern), matches);
}

// The accepted form is five capital letters, four digits and one capital letter, in ASCII and with
// nothing before or after.
void TestStringHelpers::panPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "ABCDE1234F" << true;
    QTest::newRow("lower-case letters") << "abcde1234f" << false;
    QTest::newRow("one lower-case letter") << "ABCDe1234F" << false;
    QTest::newRow("nine characters") << "ABCDE1234" << false;
    QTest::newRow("eleven characters") << "ABCDE1234FG" << false;
    QTest::newRow("digits swapped") << "ABCD12345F" << false;
    QTest::newRow("trailing blank") << "ABCDE1234F " << false;
    // In many regex dialects "$" also matches just before a final line break, so an end anchor
    // alone would let this text through.
    QTest::newRow("line break after") << "ABCDE1234F\n" << false;
    QTest::newRow("empty") << "" << false;
    // The first letter is the full-width U+FF21, which looks like an A but is outside A to Z.
    QTest::newRow("full-width letters") << QString::fromUtf8("ＡBCDE1234F") << false;
}

void TestStringHelpers::panPattern()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidPAN(text), valid);
}

// Positions count characters as a reader sees them, from "from" up to but not including "to".
// Values out of range are pulled to the ends of the text: -3 to 2 of "abc" acts as 0 to 2 and
// gives "ab".
void TestStringHelpers::substringByCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one character, to past the end") << "a" << 0 << 2 << "a";
    QTest::newRow("both past the end") << "abc" << 5 << 9 << "";
    QTest::newRow("middle") << "abcdef" << 1 << 4 << "bcd";
    QTest::newRow("negative from") << "abc" << -3 << 2 << "ab";
    QTest::newRow("empty range") << "abc" << 2 << 2 << "";
    // The emoji takes two QChars, so cutting by QChar would return half of it.
    QTest::newRow("emoji counts once") << QString::fromUtf8("a😀b") << 1 << 2 << QString::fromUtf8("😀");
    QTest::newRow("combining accent stays with its letter")
        << QString::fromUtf8("e\u0301x") << 0 << 1 << QString::fromUtf8("e\u0301");
    // The flag is made of two code points and four QChars but counts as one character, which puts
    // "!" at position 1.
    QTest::newRow("flag is one character") << QString::fromUtf8("🇮🇳!") << 1 << 2 << "!";
    QTest::newRow("Devanagari cluster") << QString::fromUtf8("नमस्ते") << 0 << 1 << QString::fromUtf8("न");
}

void TestStringHelpers::substringByCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QCOMPARE(substring(text, from, to), expected);
}

void TestStringHelpers::htmlToPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("markup dropped") << "<p>Hello <b>world</b></p>"
                                    << "Hello world";
    QTest::newRow("entities decoded") << "Tom &amp; Jerry &lt;3 &#8377;" << QString::fromUtf8("Tom & Jerry <3 ₹");
    QTest::newRow("plain text unchanged") << "No markup"
                                          << "No markup";
    // Paragraphs are separated by one line break, and none is left after the last one.
    QTest::newRow("paragraphs on lines") << "<p>one</p><p>two</p>"
                                         << "one\ntwo";
    QTest::newRow("script text is not shown") << "<p>a</p><script>alert(1)</script>"
                                              << "a";
    // A high surrogate without its partner cannot be written as UTF-8, so the text cannot be
    // handed on as HTML. The expected result is then the input itself, so that the user still sees
    // something.
    QString loneSurrogate = "x";
    loneSurrogate.append(QChar(0xD800));
    QTest::newRow("not encodable: returned as given") << loneSurrogate << loneSurrogate;
}

void TestStringHelpers::htmlToPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(StringHelpers::htmlToPlainText(html), plain);
}

// The text's structure survives but its styling does not: the heading's own font and size and the
// italic must all give way to the title font.
void TestStringHelpers::htmlToAttributedStringUsesTitleFont()
{
    const auto document = htmlToAttributedString("<h1 style=\"font-family:Courier\">Big</h1><p><i>small</i></p>");
    // Stops the test here if there is no document, before the lines below use it.
    QVERIFY(document);
    QCOMPARE(document->toPlainText(), QStringLiteral("Big\nsmall"));
    const QFont expected = UIFont::regularTitleFont();
    // A block is a paragraph and a fragment is a run of text with one format, so the two loops
    // reach every piece that could have kept its own font.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QFont font = it.fragment().charFormat().font();
            QCOMPARE(font.pointSizeF(), expected.pointSizeF());
            QCOMPARE(font.family(), expected.family());
            QCOMPARE(font.italic(), false);
        }
    }
    // Here a low surrogate stands alone. Unlike htmlToPlainText, which returns such input
    // unchanged, this helper returns no document, so callers must check the result.
    QString loneSurrogate = "x";
    loneSurrogate.append(QChar(0xDC00));
    QVERIFY(!htmlToAttributedString(loneSurrogate));
}

// An image of at most 40 points on both sides is kept. Otherwise its longer side becomes 100
// pixels and the other follows in proportion: 41 x 20 gives 100 * 20 / 41 = 48.8, rounded to 49.
void TestStringHelpers::resizedImage_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("40 x 40 unchanged") << QSize(40, 40) << 1.0 << QSize(40, 40);
    QTest::newRow("10 x 40 unchanged") << QSize(10, 40) << 1.0 << QSize(10, 40);
    QTest::newRow("41 x 20 wider") << QSize(41, 20) << 1.0 << QSize(100, 49);
    QTest::newRow("300 x 600 taller") << QSize(300, 600) << 1.0 << QSize(50, 100);
    QTest::newRow("square") << QSize(500, 500) << 1.0 << QSize(100, 100);
    // The limit is measured in points, which are pixels divided by the ratio: 80 / 2 = 40, so this
    // image is still small enough.
    QTest::newRow("80 x 80 pixels at 2x is 40 points") << QSize(80, 80) << 2.0 << QSize(80, 80);
    // In proportion the height would be 100 * 10 / 4000 = 0.25, which rounds to nothing; it is
    // held at 1 so that the image does not become empty.
    QTest::newRow("very wide keeps a pixel") << QSize(4000, 10) << 1.0 << QSize(100, 1);
}

void TestStringHelpers::resizedImage()
{
    QFETCH(QSize, source);
    QFETCH(qreal, ratio);
    QFETCH(QSize, expected);
    QImage image(source, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.setDevicePixelRatio(ratio);
    const QImage out = ImageHelpers::resizedImage(image);
    QCOMPARE(out.size(), expected);
    QCOMPARE(out.pixelColor(out.width() / 2, out.height() / 2), QColor(Qt::red));
    // Equal cache keys show that the image came back with the same pixel data, not as a redrawn
    // copy. A resized image starts anew with a ratio of 1, whatever the source had.
    if (expected == source)
        QCOMPARE(out.cacheKey(), image.cacheKey());
    else
        QCOMPARE(out.devicePixelRatio(), 1.0);
}

QTEST_GUILESS_MAIN(TestStringHelpers)
#include "tst_stringhelpers.moc"
