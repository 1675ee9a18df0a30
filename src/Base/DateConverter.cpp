/*
 * Converts between text and points in time with one shared ICU formatter. Both directions fetch it
 * through formatter(), which sets the requested pattern, so the pointer must be used before
 * another call changes the pattern. Dates cross over as milliseconds since the epoch, and a
 * formatter that could not be made leads to an empty result.
 */
#include "Base/DateConverter.h"

#include "Base/Clock.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace {

icu::UnicodeString toUnicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString fromUnicode(const icu::UnicodeString& text)
{
    // The ICU buffer need not end in a null, so the length goes with it; QString copies the
    // characters.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The shared formatter, made once for en_US and re-patterned on each call;
// null when ICU cannot make it.
icu::SimpleDateFormat* formatter(const QString& format)
{
    static const std::unique_ptr<icu::SimpleDateFormat> shared = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"yyyy"), icu::Locale("en_US"), status);
        if (U_FAILURE(status))
            return std::unique_ptr<icu::SimpleDateFormat>();
        // Strict like the platform's formatter: no rolling over of 32 January,
        // no skipped literals or stray blanks.
        made->setLenient(false);
        made->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
        made->setBooleanAttribute(UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH, false, status);
        return made;
    }();
    if (shared)
        shared->applyPattern(toUnicode(format));
    return shared.get();
}

} // namespace

std::optional<QDateTime> DateConverter::dateFromString(const QString& text, const QString& format)
{
    if (text.trimmed().isEmpty())
        return Clock::now();
    icu::SimpleDateFormat* fmt = formatter(format);
    if (!fmt)
        return std::nullopt;
    const icu::UnicodeString input = toUnicode(text);
    icu::ParsePosition position(0);
    const UDate parsed = fmt->parse(input, position);
    // A parse can succeed on a mere prefix, so the end position is checked too: "2024-01-31x" with
    // "yyyy-MM-dd" stops at 10 of 11 characters and gives nothing.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(parsed));
}

QString DateConverter::stringFromDate(const QDateTime& date, const QString& format)
{
    if (!date.isValid())
        return {};
    icu::SimpleDateFormat* fmt = formatter(format);
    if (!fmt)
        return {};
    icu::UnicodeString out;
    // Only the instant is passed on, so the time zone carried by the QDateTime does not affect the
    // text.
    fmt->format(UDate(date.toMSecsSinceEpoch()), out);
    return fromUnicode(out);
}
