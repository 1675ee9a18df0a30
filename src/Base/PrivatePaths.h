#pragma once

#include <QString>

// Folders and files of the app that hold the user's details: readable by the
// user alone, whatever the umask.
namespace PrivatePaths {
// Makes the folder (and its parents) when missing; the folder itself ends up 0700.
bool makeFolder(const QString& path);
// Makes an empty file when missing; the file ends up 0600.
bool makeFile(const QString& path);
} // namespace PrivatePaths
