/*
 * Copies attached files into a randomly named folder that belongs to one object. copyIn opens the
 * source, makes sure the folder exists, claims a new file and streams the data into it. The
 * folder's path is the only state: empty means there is nothing to remove, and the destructor
 * clears whatever is left.
 */
#include "RegisterGrievance/Core/AttachmentFolder.h"

#include "Base/Clock.h"
#include "Base/Localization.h"
#include "Base/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool makePrivateFolder(const QString& path)
{
    // EEXIST is fine here, since the root is shared by all wizards and outlives each of them.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // An existing folder is narrowed too, whatever made it.
    return ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the loop continues with
        // the remaining 5904. EINTR means that nothing was written, so the same call is repeated.
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

QString fileError()
{
    return localizedString(QStringLiteral("The file could not be attached"));
}

} // namespace

AttachmentFolder::~AttachmentFolder()
{
    clear();
}

QString AttachmentFolder::rootPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/attachments");
}

bool AttachmentFolder::ensureFolder(QString* error)
{
    // A folder that was deleted from outside is replaced by a new one under another name.
    if (!path_.isEmpty() && QDir(path_).exists())
        return true;
    const QString root = rootPath();
    // mkdir creates a single level, so the parents of the root must exist first.
    QDir().mkpath(QFileInfo(root).path());
    if (!makePrivateFolder(root)) {
        *error = fileError();
        return false;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString candidate =
            root + QLatin1Char('/') + QString::number(QRandomGenerator::global()->generate64(), 16);
        // mkdir fails on a name already taken, so success proves that the folder is new and
        // belongs to this object alone.
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) == 0) {
            path_ = candidate;
            return true;
        }
    }
    *error = fileError();
    return false;
}

int AttachmentFolder::createUniqueFile(QString* filePath)
{
    const QString seconds = QString::number(Clock::now().toSecsSinceEpoch());
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? seconds : seconds + QLatin1Char('-') + QString::number(n);
        const QString candidate = path_ + QLatin1Char('/') + name;
        // O_EXCL makes the check and the creation one step, so an existing copy is never opened or
        // overwritten. Within one second the names run 1700000000, 1700000000-1, 1700000000-2 and
        // so on.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *filePath = candidate;
            return fd;
        }
        // Only a taken name is worth another try; other errors would just repeat.
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

QString AttachmentFolder::copyIn(const QString& sourcePath, QString* error)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return QString();
    }
    if (!ensureFolder(error))
        return QString();
    QString target;
    const int fd = createUniqueFile(&target);
    if (fd < 0) {
        *error = fileError();
        return QString();
    }
    bool ok = true;
    QByteArray chunk;
    while (ok && !source.atEnd()) {
        // Reading at most 1 MiB at a time keeps memory use flat for large files.
        chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            ok = false;
        else
            ok = writeAll(fd, chunk.constData(), chunk.size());
    }
    ::close(fd);
    if (!ok) {
        logValues(QStringLiteral("Error copying an attachment - ") + source.errorString());
        // A partial copy must not stay behind, as its path is never returned to the caller.
        QFile::remove(target);
        *error = source.error() != QFileDevice::NoError ? source.errorString() : fileError();
        return QString();
    }
    return target;
}

void AttachmentFolder::clear()
{
    if (path_.isEmpty())
        return;
    QDir(path_).removeRecursively();
    // With the path empty, a second clear does nothing and the next copyIn starts a new folder.
    path_.clear();
}
