#pragma once

#include <QString>

// The app bundle: the Resources folder that the build copies beside the binary.
// GRIEVANCE_BUNDLE_DIR points elsewhere (tests, installed layouts).
namespace Bundle {
QString resourcesDir();
// Absolute path of a resource inside the bundle; the file may not exist.
QString path(const QString& relativePath);
bool exists(const QString& relativePath);
} // namespace Bundle
