/*
 * Takes a snapshot of one file-system item when it is constructed, and can later delete that item
 * from the disk. The constructor settles name, kind, extension and attributes, and fileSize then
 * reads the stored attributes, not the disk, so it can lag behind later changes. Deletion looks at
 * the disk afresh and refuses an item whose resolved parent folder is outside the given root. It
 * leaves the object's own fields as they were.
 */
#include "Files/Core/BrowserFile.h"

#include "Base/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// As the platform names it: the text after the last dot, "" without one; a leading dot
// starts a name, not an extension.
QString pathExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives "gz". ".profile" has its dot at 0 and gives "", as does a name with no dot
    // (-1).
    return dot > 0 ? name.mid(dot + 1) : QString();
}

QString fileTypeName(const QFileInfo& info)
{
    // The link test comes first because isDir and isFile follow links and would report the
    // target's kind.
    if (info.isSymLink())
        return QStringLiteral("NSFileTypeSymbolicLink");
    if (info.isDir())
        return QStringLiteral("NSFileTypeDirectory");
    if (info.isFile())
        return QStringLiteral("NSFileTypeRegular");
    return QStringLiteral("NSFileTypeUnknown");
}

// Attributes of what the item names, links followed, so a link is measured by its target.
std::optional<QVariantMap> readAttributes(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links, so a broken link gets no attributes and therefore no fileSize.
    if (!info.exists())
        return std::nullopt;
    QVariantMap attributes;
    // Stored as qlonglong because fileSize accepts only integer variants.
    attributes.insert(QString::fromLatin1(BrowserFile::fileSizeKey), qlonglong(info.size()));
    attributes.insert(QString::fromLatin1(BrowserFile::fileTypeKey), fileTypeName(QFileInfo(path)));
    attributes.insert(QString::fromLatin1(BrowserFile::modificationDateKey), info.lastModified());
    return attributes;
}

bool isInside(const QString& path, const QString& root)
{
    // The added slash keeps "/a/docs2" from counting as inside "/a/docs"; a root of "/" already
    // ends in one.
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

void printDeleteFailure(const QUrl& url, const QString& error)
{
    logValues(QStringLiteral("An error occured when trying to delete file:") + url.toString() +
              QStringLiteral(" Error:") + error);
}

} // namespace

BrowserFile::BrowserFile(const QUrl& fileUrl) : m_filePath(fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    m_displayName = QFileInfo(path).fileName();
    // isDir follows links, so a link to a folder is a directory here too. The early return leaves
    // extension and attributes absent.
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        m_isDirectory = true;
        m_type = BrowserFileType::Directory;
        return;
    }
    m_fileAttributes = path.isEmpty() ? std::nullopt : readAttributes(path);
    m_fileExtension = pathExtension(m_displayName);
    m_type = BrowserFileTypes::fromRawValue(*m_fileExtension).value_or(BrowserFileType::Default);
}

std::optional<qint64> BrowserFile::fileSize() const
{
    if (!m_fileAttributes)
        return std::nullopt;
    const QVariant size = m_fileAttributes->value(QString::fromLatin1(fileSizeKey));
    if (size.typeId() != QMetaType::LongLong && size.typeId() != QMetaType::Int)
        return std::nullopt;
    return size.toLongLong();
}

BrowserFile::DeleteResult BrowserFile::deleteItem(const QString& rootFolder) const
{
    // Cleaning drops a trailing slash, which would otherwise make the item's file name empty and
    // the parent wrong.
    const QString path = QDir::cleanPath(localPath());
    const QFileInfo item(path);
    // The folder holding the item, links resolved, must lie in the root; the root itself is
    // never deleted.
    const QString root = QFileInfo(rootFolder).canonicalFilePath();
    // The parent is resolved, not the item, so a link in the root that points elsewhere can still
    // be removed. A missing folder resolves to "" and is refused below.
    const QString parent = QFileInfo(item.absolutePath()).canonicalFilePath();
    if (root.isEmpty() || parent.isEmpty() || !isInside(parent, root) || item.fileName().isEmpty())
        return DeleteResult::outsideRoot;

    // A broken link fails exists(), so the link test keeps it deletable.
    if (!item.exists() && !item.isSymLink()) {
        printDeleteFailure(m_filePath, QStringLiteral("No such file or directory"));
        return DeleteResult::failed;
    }
    bool removed = false;
    QString error;
    // A link to a folder must take the other branch: removing recursively through it would empty
    // the target.
    if (item.isDir() && !item.isSymLink()) {
        // A failure can leave the folder partly emptied.
        removed = QDir(path).removeRecursively();
        if (!removed)
            error = QStringLiteral("The folder or part of it could not be removed");
    } else {
        QFile file(path);
        removed = file.remove();
        error = file.errorString();
    }
    if (!removed) {
        printDeleteFailure(m_filePath, error);
        return DeleteResult::failed;
    }
    return DeleteResult::deleted;
}
