/*
 * Turns a folder on disk into a sorted list of BrowserFile objects, using exclusions kept on one
 * shared parser. Each listing reads the folder again and applies the exclusions as they stand at
 * that moment, so they must be set before the call. Unreadable folders and empty paths end in an
 * empty list, not an error.
 */
#include "Files/Core/FileParser.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

FileParser& FileParser::shared()
{
    static FileParser parser;
    return parser;
}

QUrl FileParser::documentsDirectory()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString documents = QDir(data).filePath(QStringLiteral("Documents"));
    // mkpath also succeeds when the folder exists, so repeated calls are harmless.
    QDir().mkpath(documents);
    return QUrl::fromLocalFile(documents);
}

bool FileParser::nameLessThan(const QString& a, const QString& b)
{
    // UTF-16 order would put characters beyond the basic plane before U+E000..U+FFFF.
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

QList<BrowserFile> FileParser::listDirectory(const QUrl& folder) const
{
    const QString path = folder.toLocalFile();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable())
        return {};
    // Hidden (dot) items are left out; System keeps broken links and other special files.
    const QDir dir(path);
    // The order is left unsorted because the sort below decides it.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);

    QStringList excluded;
    for (const QString& extension : _excludesFileExtensions)
        excluded.append(extension.toLower());

    QList<BrowserFile> files;
    for (const QString& name : names) {
        BrowserFile file(QUrl::fromLocalFile(dir.absoluteFilePath(name)));
        // An excluded "JPG" is lowered to "jpg", so it drops "a.jpg" but keeps "a.JPG". Folders
        // have no extension and pass this test.
        if (file.fileExtension() && excluded.contains(*file.fileExtension()))
            continue;
        if (excludesFilepaths && excludesFilepaths->contains(file.filePath()))
            continue;
        if (file.displayName().isEmpty())
            continue;
        files.append(file);
    }
    // Names that are equal after normalisation keep the order in which the folder was read.
    std::stable_sort(files.begin(), files.end(), [](const BrowserFile& a, const BrowserFile& b) {
        return nameLessThan(a.displayName(), b.displayName());
    });
    return files;
}
