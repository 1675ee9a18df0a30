/*
 * Offers stateless functions for testing, cutting and converting text. characterCount() and
 * substring() both rest on characterBoundaries(), so they agree on what one character is and the
 * count fits as an end offset. Both HTML functions read through readHtml() and differ in how they
 * answer its null: one returns the input, the other passes the null on.
 */
#include "Base/StringHelpers.h"

#include "Base/FontPalette.h"
#include "Base/RegexMatcher.h"

#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace StringHelpers {
namespace {

// Boundaries of the grapheme clusters, in UTF-16 offsets, starting with 0 and ending
// with the length.
std::vector<qsizetype> characterBoundaries(const QString& text)
{
    // Holds one entry more than there are characters: "ab" gives 0, 1, 2, and an empty text gives
    // just 0, hence the minus 1 in the callers.
    std::vector<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        bounds.push_back(finder.position());
    if (bounds.back() != text.size())
        bounds.push_back(text.size());
    return bounds;
}

// UTF-8 that loses nothing, as the HTML import needs: no unpaired surrogates.
bool encodesLosslessly(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A proper pair fills two units; its low half is skipped, or the next round would take it
        // for an unpaired one.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

std::unique_ptr<QTextDocument> readHtml(const QString& html)
{
    if (!encodesLosslessly(html))
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

} // namespace

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

std::optional<QString> nilIfBlank(const QString& text)
{
    if (isBlank(text))
        return std::nullopt;
    return text;
}

QString trimmed(const QString& text)
{
    return text.trimmed();
}

bool matchesRegex(const QString& text, const QString& pattern)
{
    return RegexMatcher::matches(pattern, text);
}

bool isValidPAN(const QString& text)
{
    // ABCDE1234F passes; abcde1234f fails because case counts, and surrounding spaces fail because
    // nothing is trimmed here.
    return matchesRegex(text, QStringLiteral("^([A-Z]){5}([0-9]){4}([A-Z]){1}$"));
}

int characterCount(const QString& text)
{
    return int(characterBoundaries(text).size()) - 1;
}

QString substring(const QString& text, int from, int to)
{
    const std::vector<qsizetype> bounds = characterBoundaries(text);
    const int count = int(bounds.size()) - 1;
    const int start = std::clamp(from, 0, count);
    const int end = std::clamp(to, 0, count);
    if (end <= start)
        return {};
    // Character offsets become UTF-16 offsets here. For an e with a combining accent followed by x
    // the bounds are 0, 2, 3, so from 0 to 1 takes both units of the accented letter.
    return text.mid(bounds[std::size_t(start)], bounds[std::size_t(end)] - bounds[std::size_t(start)]);
}

QString htmlToPlainText(const QString& html)
{
    const std::unique_ptr<QTextDocument> document = readHtml(html);
    return document ? document->toPlainText() : html;
}

std::unique_ptr<QTextDocument> htmlToAttributedString(const QString& html)
{
    std::unique_ptr<QTextDocument> document = readHtml(html);
    if (!document)
        return nullptr;
    // The palette font replaces the HTML's fonts over the whole text.
    const QFont font = UIFont::regularTitleFont();
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    // FontPropertiesAll writes every font property, so bold or a size from the HTML is replaced
    // too; merging leaves other formatting, such as colour, as it was.
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    cursor.mergeCharFormat(format);
    return document;
}

} // namespace StringHelpers
