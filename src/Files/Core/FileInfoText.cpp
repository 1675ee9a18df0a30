/*
 * Joins four numbered steps into one string, naming the device as iPad or iPhone in steps one and
 * three and the bundle name in steps three and four, with a blank line between steps.
 */
#include "Files/Core/FileInfoText.h"

namespace FileInfoText {

QString text(bool isPad, const QString& bundleName)
{
    const QString device = isPad ? QStringLiteral("iPad") : QStringLiteral("iPhone");
    const QString gap = QStringLiteral(" \n\n");
    return QStringLiteral("1. Connect your ") + device + QStringLiteral(" with a Computer by USB") + gap +
           QStringLiteral("2. Open iTunes in the computer") + gap + QStringLiteral("3. iTunes -> ") + device +
           QStringLiteral(" -> Apps -> File Sharing -> ") + bundleName + gap + QStringLiteral("4. Add files to ") +
           bundleName + QStringLiteral(" App.");
}

} // namespace FileInfoText
