#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The one place where dates are read from and written as text: ICU patterns, the
// en_US locale whatever the device's language, the device's time zone.
// Main thread only: one shared formatter is re-patterned on every call.
class DateConverter {
public:
    // Blank (or null) text gives the current date and time; text that does not
    // match the whole format gives nothing.
    static std::optional<QDateTime> dateFromString(const QString& text, const QString& format);
    // An invalid date gives "".
    static QString stringFromDate(const QDateTime& date, const QString& format);
    static QString stringFromDate(const std::optional<QDateTime>& date, const QString& format)
    {
        return date ? stringFromDate(*date, format) : QString();
    }

    DateConverter() = delete;
};
