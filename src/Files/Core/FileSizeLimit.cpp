/*
 * Decides whether a file is small enough to hand over and supplies the texts of the alert for one
 * that is not. The decision rests on the size stored in the BrowserFile, so a folder, which has
 * none, is unreadable.
 */
#include "Files/Core/FileSizeLimit.h"

namespace FileSizeLimit {

Decision decide(const BrowserFile& file)
{
    const std::optional<qint64> size = file.fileSize();
    if (!size)
        return Decision::unreadable;
    return *size <= limitBytes ? Decision::hand : Decision::tooLarge;
}

QString alertTitle()
{
    return QStringLiteral("Alert");
}

QString alertMessage()
{
    // 5242880 / 1048576 gives 5.0, so the message follows the limit when that changes.
    const double megabytes = double(limitBytes) / (1024.0 * 1024.0);
    return QStringLiteral("File is greater than ") + QString::number(megabytes, 'f', 1) + QStringLiteral(" MB");
}

QString alertAction()
{
    return QStringLiteral("Ok");
}

} // namespace FileSizeLimit
