/*
 * Looks up the image name that belongs to a file type and loads that bundle image at the requested
 * size.
 */
#include "Files/BrowserFileImage.h"

#include "Platform/ImageAssets.h"

QPixmap browserFileImage(BrowserFileType type, const QSize& size)
{
    return ImageAssets::pixmap(BrowserFileTypes::imageName(type), size);
}
