#pragma once

#include "RegisterGrievance/Core/DocumentModel.h"

#include <QString>

// The record of a file already on the server: `url` is the base address followed
// directly by the stored name (empty when that text is no valid address), `title`
// that address's last path component, `fileLastPathName` the stored name, and
// `isEditModeOpen` true, so the file is never uploaded again.
DocumentModel makeDocumentModel(const QString& fileName, const QString& baseAddress);
