/*
 * Sorts files into lettered sections for a list and filters them by a search text. The position of
 * a title in sectionTitles equals the section number from sectionForName and the index in group's
 * result, so the three must change together.
 */
#include "Files/Core/FileSections.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace FileSections {
namespace {
// Also the index of the "#" section, which follows the letters 0 to 25.
constexpr int letterCount = 26;
} // namespace

QStringList sectionTitles()
{
    QStringList titles;
    for (char c = 'A'; c <= 'Z'; ++c)
        titles.append(QString(QLatin1Char(c)));
    titles.append(QStringLiteral("#"));
    return titles;
}

int sectionForName(const QString& name)
{
    // Compatibility decomposition splits "É" into "E" and a combining mark, so the name lands in
    // section 4.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        const QChar upper = c.toUpper();
        if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
            return upper.unicode() - 'A';
        // Only the first character that is not a mark counts: "1abc" goes to "#", not to A.
        break;
    }
    return letterCount;
}

QList<QList<BrowserFile>> group(const QList<BrowserFile>& files)
{
    // A fixed locale keeps the order the same whatever the device's language. With numeric mode
    // off, "file10" comes before "file2".
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setNumericMode(false);
    QList<BrowserFile> sorted = files;
    std::stable_sort(sorted.begin(), sorted.end(), [&collator](const BrowserFile& a, const BrowserFile& b) {
        return collator.compare(a.displayName(), b.displayName()) < 0;
    });
    // Creates the empty sections up front, so the index below is valid for each section number.
    QList<QList<BrowserFile>> sections(letterCount + 1);
    for (const BrowserFile& file : sorted)
        sections[sectionForName(file.displayName())].append(file);
    return sections;
}

QList<BrowserFile> filter(const QList<BrowserFile>& files, const QString& searchText)
{
    const QString needle = searchText.toLower();
    QList<BrowserFile> found;
    for (const BrowserFile& file : files) {
        if (file.displayName().toLower().contains(needle))
            found.append(file);
    }
    return found;
}

} // namespace FileSections
