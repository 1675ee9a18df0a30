#pragma once

#include "Files/Core/BrowserFileType.h"

#include <QPixmap>
#include <QSize>

// The icon of a file type from the bundle; a null pixmap when the image is missing.
QPixmap browserFileImage(BrowserFileType type, const QSize& size = {});
