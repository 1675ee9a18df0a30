/*
 * Turns the bytes of an XML property list into one QVariant by walking a QXmlStreamReader forward
 * once. read() makes a Parser for the document; parseDocument() checks the outer plist element and
 * hands the root to parseValue(), which recurses through parseDict() and parseArray() and ends in
 * the leaf converters. All of them share the one reader as their cursor: a value is entered on its
 * start element and must be left on its own end element, or the container around it misreads what
 * follows. A nullopt at any level is passed straight up, so one bad value fails the whole read.
 */
#include "Base/PlistReader.h"

#include <QDateTime>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Nested containers deeper than this are refused rather than recursed into.
constexpr int kMaxDepth = 256;

// Serves a single document: the reader cannot go back and stray is never cleared, so a second
// parse needs a new Parser.
class Parser {
public:
    explicit Parser(const QByteArray& xml) : reader(xml) {}

    std::optional<QVariant> parseDocument()
    {
        if (!nextElement() || reader.name() != u"plist")
            return std::nullopt;
        // For an empty plist element the next element is its own end tag, so nextElement() gives
        // false and the missing root is refused.
        if (!nextElement())
            return std::nullopt;
        // The root is depth 0 and each container adds 1, so a value at depth 256 is still read and
        // one at 257 is refused.
        std::optional<QVariant> root = parseValue(0);
        if (!root)
            return std::nullopt;
        // </plist> must follow the single root value, and nothing after it.
        if (nextElement() || stray || !reader.isEndElement() || reader.name() != u"plist")
            return std::nullopt;
        // An XML error after the closing tag shows up only once it is read, so the reader is run
        // to the end; comments and white space may follow.
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() || (reader.isCharacters() && !reader.isWhitespace()))
                return std::nullopt;
        }
        // atEnd() is also true after an error, so leaving the loop does not prove that the
        // document ended well.
        if (reader.hasError())
            return std::nullopt;
        return root;
    }

    // Ask after parseDocument() has failed: the position is where the reader stopped. A refusal by
    // the parser itself, such as a repeated key, sets no reader error and gets the general reason.
    QString errorText() const
    {
        const QString reason = reader.hasError() ? reader.errorString() : QStringLiteral("not a valid property list");
        return QStringLiteral("The property list is malformed (line %1, column %2): %3")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(reason);
    }

private:
    QXmlStreamReader reader;

    // Moves to the next start or end element. Returns true on a start element,
    // false on an end element, the end of input or text between elements.
    bool nextElement()
    {
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                if (!reader.isWhitespace()) {
                    // A false result alone does not tell why the walk stopped; the flag records
                    // that it was text, as in <array>abc</array>, and makes the callers refuse.
                    stray = true;
                    return false;
                }
                break;
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
        return false;
    }
    bool stray = false;

    // Text content of a leaf element; nullopt when it holds child elements.
    std::optional<QString> leafText()
    {
        QString text;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::Characters:
                // Text can arrive in pieces, for example on both sides of a comment, so the pieces
                // are joined until the end tag.
                text += reader.text();
                break;
            case QXmlStreamReader::EndElement:
                return text;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            // A child element or an XML error lands here, so a leaf is refused rather than cut
            // down to the text before it.
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Expects the reader on the start element of the value and, on success, leaves it on the
    // matching end element.
    std::optional<QVariant> parseValue(int depth)
    {
        if (depth > kMaxDepth || stray)
            return std::nullopt;
        const QStringView name = reader.name();
        if (name == u"dict")
            return parseDict(depth);
        if (name == u"array")
            return parseArray(depth);
        if (name == u"true" || name == u"false") {
            // name is a view of the reader's current token, so the answer is taken before
            // leafText() reads on; the tag is copied below for the same reason.
            const bool value = name == u"true";
            std::optional<QString> text = leafText();
            if (!text || !text->trimmed().isEmpty())
                return std::nullopt;
            return QVariant(value);
        }
        const QString tag = name.toString();
        std::optional<QString> text = leafText();
        if (!text)
            return std::nullopt;
        // White space is part of a string and is kept; numbers and dates are trimmed, and
        // parseData() strips its own.
        if (tag == u"string")
            return QVariant(*text);
        if (tag == u"integer")
            return parseInteger(text->trimmed());
        if (tag == u"real")
            return parseReal(text->trimmed());
        if (tag == u"date")
            return parseDate(text->trimmed());
        if (tag == u"data")
            return parseData(*text);
        // Any other element name is refused, including a key element where a value is expected.
        return std::nullopt;
    }

    std::optional<QVariant> parseDict(int depth)
    {
        QVariantMap map;
        while (nextElement()) {
            if (reader.name() != u"key")
                return std::nullopt;
            std::optional<QString> key = leafText();
            // A repeated key fails the dictionary instead of letting the later value replace the
            // earlier one.
            if (!key || map.contains(*key))
                return std::nullopt;
            // A last key without a value meets the end of the dictionary here.
            if (!nextElement())
                return std::nullopt;
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            map.insert(*key, *value);
        }
        // nextElement() gives false for an end tag, stray text and an XML error alike; just the
        // matching end tag completes the dictionary.
        if (stray || !reader.isEndElement() || reader.name() != u"dict")
            return std::nullopt;
        return QVariant(map);
    }

    // Keeps document order. One bad item loses the whole array, since skipping it would shift the
    // items after it; an empty array gives an empty list.
    std::optional<QVariant> parseArray(int depth)
    {
        QVariantList list;
        while (nextElement()) {
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            list.append(*value);
        }
        if (stray || !reader.isEndElement() || reader.name() != u"array")
            return std::nullopt;
        return QVariant(list);
    }

    // 0x1F gives 31. A number outside the signed 64-bit range, such as 9223372036854775808, clears
    // ok and is refused, not wrapped.
    static std::optional<QVariant> parseInteger(const QString& text)
    {
        bool ok = false;
        qlonglong value = 0;
        if (text.startsWith(u"0x") || text.startsWith(u"0X"))
            value = text.mid(2).toLongLong(&ok, 16);
        else
            value = text.toLongLong(&ok, 10);
        if (!ok)
            return std::nullopt;
        return QVariant(value);
    }

    static std::optional<QVariant> parseReal(const QString& text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(value);
    }

    static std::optional<QVariant> parseDate(const QString& text)
    {
        // Property lists write dates as ISO 8601 in UTC, e.g. 2024-03-01T10:00:00Z.
        if (!text.endsWith(u'Z'))
            return std::nullopt;
        // Without the Z the text would be taken as local time, hence the check above. An
        // impossible date such as 2024-02-30T10:00:00Z comes out invalid.
        QDateTime date = QDateTime::fromString(text, Qt::ISODate);
        if (!date.isValid())
            return std::nullopt;
        return QVariant(date.toUTC());
    }

    static std::optional<QVariant> parseData(const QString& text)
    {
        QByteArray compact;
        compact.reserve(text.size());
        // Base64 is often wrapped over several lines, and the strict decoding below would fail on
        // the line breaks.
        for (QChar c : text) {
            if (!c.isSpace())
                compact.append(c.toLatin1());
        }
        auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        // The decoder accepts missing padding, so the length is checked as well: TWE= gives two
        // bytes, while TWE, with 3 characters, is refused.
        if (!decoded || compact.size() % 4 != 0)
            return std::nullopt;
        return QVariant(*decoded);
    }
};

} // namespace

// error is written on failure only; after a success it keeps what the caller had in it.
std::optional<QVariant> PlistReader::read(const QByteArray& xml, QString* error)
{
    Parser parser(xml);
    std::optional<QVariant> result = parser.parseDocument();
    if (!result && error)
        *error = parser.errorText();
    return result;
}

std::optional<QVariant> PlistReader::readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The property list could not be opened: ") + file.errorString();
        return std::nullopt;
    }
    return read(file.readAll(), error);
}
