#pragma once

#include "Files/Core/BrowserFile.h"

#include <QString>

// What a host's selection callback may be handed: files up to 5 MB (5 x 1024 x 1024 bytes).
// The alert states that same limit, and a file of exactly that size is not "greater".
namespace FileSizeLimit {
inline constexpr qint64 limitBytes = 5LL * 1024 * 1024;

enum class Decision {
    hand,       // within the limit: to the callback
    tooLarge,   // the alert
    unreadable, // no size known: nothing happens
};
Decision decide(const BrowserFile& file);

QString alertTitle();   // "Alert"
QString alertMessage(); // "File is greater than 5.0 MB"
QString alertAction();  // "Ok"
} // namespace FileSizeLimit
