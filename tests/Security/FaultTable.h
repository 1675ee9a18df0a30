/*
 * Builds a table that pairs each simulated service failure with the banner text expected for it. A
 * row gets its Failure from failureOf, while its banner is either the text the service itself sent
 * or a localized string. Localized banners are looked up on each call to faults(), so the table
 * must be built after the localization is loaded.
 */
#pragma once

#include "Base/Localization.h"
#include "DevService.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>

// Every way the service can fail an exchange, and the text the user must be shown for each.
namespace FaultTable {

using devservice::Failure;
using devservice::FailureKind;

inline constexpr int kTimeoutMs = 250;

// One way the service misbehaves, and the text the user must be shown for it.
struct Fault {
    const char* name;
    Failure failure;
    QString banner;
};

// A row that passes only a kind, such as "not JSON", gets status 500, an empty message and no raw
// body.
inline Failure failureOf(FailureKind kind, int status = 500, std::string message = {},
                         std::optional<std::string> rawBody = std::nullopt)
{
    Failure failure;
    failure.kind = kind;
    failure.status = status;
    failure.message = std::move(message);
    failure.rawBody = std::move(rawBody);
    // Set for every kind, not just Delay: 250 + 350 = 600 ms, which outlasts a client limit of
    // kTimeoutMs by 350 ms.
    failure.delayMs = kTimeoutMs + 350;
    return failure;
}

// Needs the localization table loaded.
inline QList<Fault> faults()
{
    const QString unreadable = localizedString(QStringLiteral("Something strange happened"));
    const std::string told = "The service says no";
    // Rows using this raw body leave message empty, and their banner must match the errormsg value
    // here word for word.
    const std::string errormsg = R"({"errormsg":"The service broke down"})";
    return {
        {"flag false", failureOf(FailureKind::ResultFlagFalse, 200, told), QString::fromStdString(told)},
        {"401", failureOf(FailureKind::Status, 401, told), QString::fromStdString(told)},
        {"404", failureOf(FailureKind::Status, 404, told), QString::fromStdString(told)},
        {"500 with JSON", failureOf(FailureKind::Status, 500, told), QString::fromStdString(told)},
        {"201 with errormsg", failureOf(FailureKind::Status, 201, {}, errormsg), "The service broke down"},
        {"403 with errormsg", failureOf(FailureKind::Status, 403, {}, errormsg), "The service broke down"},
        {"503 with errormsg", failureOf(FailureKind::Status, 503, {}, errormsg), "The service broke down"},
        {"not JSON", failureOf(FailureKind::NotJson), unreadable},
        {"JSON list", failureOf(FailureKind::JsonList), unreadable},
        {"JSON scalar", failureOf(FailureKind::JsonScalar), unreadable},
        {"trailing bytes", failureOf(FailureKind::TrailingBytes), unreadable},
        {"past the time-out", failureOf(FailureKind::Delay), localizedString(QStringLiteral("The request timed out"))},
        {"cut connection", failureOf(FailureKind::CutConnection), localizedString(QStringLiteral("Connection Error"))},
    };
}

} // namespace FaultTable
