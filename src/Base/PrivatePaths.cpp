/*
 * Creates what is missing and then sets the permissions explicitly, because the mode at creation
 * depends on the umask; an existing folder or file is tightened too, and a failed step gives
 * false.
 */
#include "Base/PrivatePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrivatePaths {

bool makeFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool makeFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace PrivatePaths
