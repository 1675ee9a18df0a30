#pragma once

#include "Files/Core/BrowserFileType.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// One item of a folder listing, fixed when it is made from a file URL.
class BrowserFile {
public:
    explicit BrowserFile(const QUrl& fileUrl);

    // Keys of fileAttributes.
    static constexpr const char* fileSizeKey = "NSFileSize";
    static constexpr const char* fileTypeKey = "NSFileType";
    static constexpr const char* modificationDateKey = "NSFileModificationDate";

    QString displayName() const { return m_displayName; }
    bool isDirectory() const { return m_isDirectory; }
    // Absent for a folder; "" for a file whose name has no extension.
    std::optional<QString> fileExtension() const { return m_fileExtension; }
    // Absent for a folder and when the item can't be read.
    std::optional<QVariantMap> fileAttributes() const { return m_fileAttributes; }
    QUrl filePath() const { return m_filePath; }
    QString localPath() const { return m_filePath.toLocalFile(); }
    BrowserFileType type() const { return m_type; }
    // The size in bytes, when the attributes hold an integer size.
    std::optional<qint64> fileSize() const;

    enum class DeleteResult { deleted, outsideRoot, failed };
    // Removes the item from the disk, a folder with everything in it, but only when it lies
    // inside `rootFolder` (links resolved): a browser never deletes outside the folder it was
    // opened on. A symbolic link is removed itself, never what it points to. A failure prints
    // one diagnostic line.
    DeleteResult deleteItem(const QString& rootFolder) const;

    bool operator==(const BrowserFile& other) const = default;

private:
    QString m_displayName;
    bool m_isDirectory = false;
    std::optional<QString> m_fileExtension;
    std::optional<QVariantMap> m_fileAttributes;
    QUrl m_filePath;
    BrowserFileType m_type = BrowserFileType::Default;
};
