/*
 * Compiles the pattern afresh for each call and reports the outcome as a Result. evaluate() checks
 * the length before any ICU work and leaves at the first step that fails; matches() reduces its
 * answer to yes or no. The two limits are process-wide atomics, so a changed limit holds for later
 * calls from every caller.
 */
#include "Base/RegexMatcher.h"

#include "Base/Log.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <atomic>
#include <memory>

namespace {
std::atomic<int> timeLimitSteps{RegexMatcher::kDefaultTimeLimit};
std::atomic<int> inputLimit{RegexMatcher::kDefaultMaxInputLength};

icu::UnicodeString toUnicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}
} // namespace

bool RegexMatcher::matches(const QString& pattern, const QString& text)
{
    return evaluate(pattern, text) == Result::match;
}

RegexMatcher::Result RegexMatcher::evaluate(const QString& pattern, const QString& text)
{
    if (text.size() > inputLimit.load()) {
        logValues(QStringLiteral("RegexMatcher: input too long to match"));
        return Result::inputTooLong;
    }
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(toUnicode(pattern), 0, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        logValues(QStringLiteral("RegexMatcher: invalid pattern - ") + QString::fromLatin1(u_errorName(status)));
        return Result::invalidPattern;
    }
    // The ICU matcher refers to this string instead of copying it, so it must be a named variable
    // that outlives the matcher.
    const icu::UnicodeString input = toUnicode(text);
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status) || !matcher)
        return Result::failed;
    matcher->setTimeLimit(timeLimitSteps.load(), status);
    if (U_FAILURE(status))
        return Result::failed;
    // matches() must cover the whole input, unlike find(): [0-9]{4} accepts 1234 but not 12345.
    const bool matched = matcher->matches(status);
    // A time-out is reported through status, so it has to be checked before matched is taken for a
    // real no.
    if (U_FAILURE(status)) {
        logValues(QStringLiteral("RegexMatcher: no result - ") + QString::fromLatin1(u_errorName(status)));
        return Result::failed;
    }
    return matched ? Result::match : Result::noMatch;
}

void RegexMatcher::setTimeLimit(int steps)
{
    timeLimitSteps = steps > 0 ? steps : kDefaultTimeLimit;
}
void RegexMatcher::setMaxInputLength(int length)
{
    inputLimit = length > 0 ? length : kDefaultMaxInputLength;
}
int RegexMatcher::timeLimit()
{
    return timeLimitSteps.load();
}
int RegexMatcher::maxInputLength()
{
    return inputLimit.load();
}
