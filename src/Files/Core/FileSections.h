#pragma once

#include "Files/Core/BrowserFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The list's alphabetical sections: A to Z, then "#" for every other first letter.
namespace FileSections {
// The 27 section titles, which are also the index titles.
QStringList sectionTitles();
// The section of a name: its first letter with accents removed, upper-cased; "#" otherwise.
int sectionForName(const QString& name);
// One list per title, empty ones included; within a section in collation order.
QList<QList<BrowserFile>> group(const QList<BrowserFile>& files);
// The items whose lowercased name contains the lowercased text; every item for an empty text.
QList<BrowserFile> filter(const QList<BrowserFile>& files, const QString& searchText);
} // namespace FileSections
