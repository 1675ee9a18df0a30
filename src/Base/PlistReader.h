#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// Reads XML property lists strictly: anything malformed gives nothing, never a
// partial value. dict -> QVariantMap, array -> QVariantList, string -> QString,
// integer -> qlonglong, real -> double, true/false -> bool, date -> QDateTime (UTC),
// data -> QByteArray.
class PlistReader {
public:
    // On failure, error (when given) receives a short description for the log.
    static std::optional<QVariant> readFile(const QString& path, QString* error = nullptr);
    static std::optional<QVariant> read(const QByteArray& xml, QString* error = nullptr);
};
