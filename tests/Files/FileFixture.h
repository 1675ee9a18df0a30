#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A temporary folder the test fills with files and folders by name.
struct FileFixture {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QUrl url(const QString& name = {}) const
    {
        return QUrl::fromLocalFile(name.isEmpty() ? dir.path() : dir.filePath(name));
    }
    QString file(const QString& name, const QByteArray& bytes = "x") const
    {
        const QString p = path(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return p;
    }
    // A file of that size that takes no room on the disk.
    QString sparse(const QString& name, qint64 size) const
    {
        const QString p = file(name, {});
        QFile(p).resize(size);
        return p;
    }
    QString folder(const QString& name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }
};
