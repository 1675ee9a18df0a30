#include "Files/BrowserFileImage.h"

#include "UI/ImageAssets.h"

QPixmap browserFileImage(BrowserFileType type, const QSize& size)
{
    return ImageAssets::pixmap(BrowserFileTypes::imageName(type), size);
}
