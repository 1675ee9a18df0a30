#pragma once

#include <QObject>
#include <QString>

#include <functional>

// How one exchange ended, as its owner told it.
using Report = std::function<void(bool ok, const QString& failureText)>;

// Step 4's lists, through their owner (kept apart: it shares a name with the other lists' owner).
void sendIdentificationList(const QString& endpoint, QObject* context, Report report);
