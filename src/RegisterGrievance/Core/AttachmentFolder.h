#pragma once

#include <QString>

// The app's private copies of the files a user attaches: one folder per wizard, readable
// by the user alone (0700, files 0600), under the app's data folder rather than the shared
// temporary one. Copies get names no other copy has, even within one second. The folder
// goes when its owner does; clear() empties it (after a successful send).
class AttachmentFolder {
public:
    AttachmentFolder() = default;
    ~AttachmentFolder();
    AttachmentFolder(const AttachmentFolder&) = delete;
    AttachmentFolder& operator=(const AttachmentFolder&) = delete;

    // Copies the file (the original stays where it is) and answers the copy's path;
    // "" with `error` set when it cannot be read or written.
    QString copyIn(const QString& sourcePath, QString* error);
    // Removes every copy and the folder itself.
    void clear();

    // The folder, made on first use; "" until then.
    QString path() const { return path_; }
    // Where every wizard's folder lives.
    static QString rootPath();

private:
    bool ensureFolder(QString* error);
    // A new empty file of mode 0600 under a fresh name, open for writing; -1 on failure.
    int createUniqueFile(QString* filePath);

    QString path_;
};
