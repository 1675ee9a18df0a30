#pragma once

#include <QString>

// Whole-text regular-expression matching with ICU, safe for patterns that come
// from the service: matching runs under a time limit, overlong input is refused,
// and an invalid pattern, a time-out or any other failure counts as no match.
class RegexMatcher {
public:
    // ICU match-engine steps (roughly milliseconds).
    static constexpr int kDefaultTimeLimit = 200;
    // In UTF-16 code units; the app matches e-mail addresses and document numbers.
    static constexpr int kDefaultMaxInputLength = 1024;

    enum class Result { match, noMatch, invalidPattern, inputTooLong, failed /* time-out, stack or memory limit */ };

    // True when the whole of text matches pattern.
    static bool matches(const QString& pattern, const QString& text);
    // The same, telling why there was no match.
    static Result evaluate(const QString& pattern, const QString& text);

    // Test seams: tighter or looser limits; a value <= 0 restores the default.
    static void setTimeLimit(int steps);
    static void setMaxInputLength(int length);
    static int timeLimit();
    static int maxInputLength();
};
