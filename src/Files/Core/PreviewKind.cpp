/*
 * Chooses how to preview a file, first by its type and then by probing its content. Lower-case
 * plist and json files are settled by type and size alone; other files are opened and tested as
 * PDF, image and text in that order, and the first match wins.
 */
#include "Files/Core/PreviewKind.h"

#include "Files/Core/PreviewText.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PreviewKinds {
namespace {

bool startsWithPdfHeader(const QString& path)
{
    QFile file(path);
    // A file shorter than five bytes fails the comparison.
    return file.open(QIODevice::ReadOnly) && file.read(5) == QByteArrayLiteral("%PDF-");
}

bool isText(const QString& path)
{
    const std::optional<QByteArray> bytes = PreviewText::readCapped(path);
    // A zero byte is valid UTF-8, so it needs its own test to keep binary data from passing as
    // text.
    return bytes && !bytes->contains('\0') && PreviewText::decodeUtf8(*bytes).has_value();
}

} // namespace

PreviewKind forContent(const BrowserFile& file)
{
    const QString path = file.localPath();
    if (file.isDirectory() || !QFileInfo(path).isFile())
        return PreviewKind::none;
    // Tested before the image reader, so a PDF stays a PDF even where an image plugin could read
    // it.
    if (startsWithPdfHeader(path))
        return PreviewKind::pdf;
    QImageReader reader(path);
    if (reader.canRead())
        return PreviewKind::image;
    return isText(path) ? PreviewKind::text : PreviewKind::none;
}

PreviewKind forFile(const BrowserFile& file)
{
    const QString raw = BrowserFileTypes::rawValue(file.type());
    // The raw values are case-sensitive: "PLIST" and "JSON" files go on to the content tests.
    if (raw == QLatin1String("plist") || raw == QLatin1String("json")) {
        const std::optional<qint64> size = file.fileSize();
        if (size && *size <= PreviewText::maxTextBytes)
            return PreviewKind::propertyListText;
        return PreviewKind::none;
    }
    return forContent(file);
}

} // namespace PreviewKinds
