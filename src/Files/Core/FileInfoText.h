#pragma once

#include <QString>

// The information screen's steps for adding files through the computer's file sharing.
namespace FileInfoText {
QString text(bool isPad, const QString& bundleName);
} // namespace FileInfoText
