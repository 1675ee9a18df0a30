#pragma once

#include "Files/Core/BrowserFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Lists folders for every file browser. Its exclusions are shared: once written they apply
// to every later listing until written again.
class FileParser {
public:
    static FileParser& shared();

    FileParser(const FileParser&) = delete;
    FileParser& operator=(const FileParser&) = delete;

    // Extensions to leave out, compared lowercased with an item's extension as written.
    QStringList _excludesFileExtensions;
    // Items to leave out, by URL.
    std::optional<QList<QUrl>> excludesFilepaths;

    // The folder's visible items, exclusions left out, sorted by name in code-point order
    // after NFC normalisation (no locale, so "Zeta" comes before "alpha"). A folder that
    // can't be read lists as empty.
    QList<BrowserFile> listDirectory(const QUrl& folder) const;

    // The app's own Documents folder under its data location, made when missing.
    static QUrl documentsDirectory();

    // Code-point order of the NFC forms.
    static bool nameLessThan(const QString& a, const QString& b);

private:
    FileParser() = default;
};
