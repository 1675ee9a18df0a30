/*
 * Turns an identity into a file path and keeps an image there as a 16-byte header followed by its
 * rows, four bytes a pixel. The lookup tries the file first and calls the renderer only when that
 * gives no image, then stores the result. A file that fails a check reads as a null image, so it
 * is rendered afresh and written over.
 */
#include "Platform/RenderedImageCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace RenderedImageCache {
namespace {
constexpr char magic[8] = {'G', 'R', 'V', 'R', 'A', 'W', '0', '1'};
// Eight bytes of magic, then the width at offset 8 and the height at 12, each a qint32 in the
// machine's own byte order.
constexpr int headerSize = 16;
// Larger renderings are never kept: nothing the screens draw comes near.
constexpr int largestSide = 8192;

void putInt(char* at, qint32 value)
{
    std::memcpy(at, &value, sizeof value);
}

qint32 takeInt(const char* at)
{
    qint32 value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}
} // namespace

QString pathFor(const QByteArray& identity)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(
        QStringLiteral("rendered/") +
        QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".argb"));
}

QImage read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < headerSize || std::memcmp(bytes.constData(), magic, sizeof magic) != 0)
        return {};
    const qint32 width = takeInt(bytes.constData() + 8);
    const qint32 height = takeInt(bytes.constData() + 12);
    // The sides are bounded before they are multiplied, and the size must match exactly: a 10 by 5
    // image needs 16 + 10 * 5 * 4 = 216 bytes. The row copies below rely on this.
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide ||
        bytes.size() != headerSize + qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + headerSize + qsizetype(y) * width * 4, size_t(width) * 4);
    return image;
}

bool write(const QString& path, const QImage& image)
{
    if (path.isEmpty() || image.isNull() || image.width() > largestSide || image.height() > largestSide)
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whole or not at all, so that a run started meanwhile never reads half a file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char header[headerSize];
    std::memcpy(header, magic, sizeof magic);
    putInt(header + 8, pixels.width());
    putInt(header + 12, pixels.height());
    out.write(header, headerSize);
    for (int y = 0; y < pixels.height(); ++y)
        out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(pixels.width()) * 4);
    // QSaveFile remembers a failed write and then refuses to commit, so the writes above need no
    // checks of their own.
    return out.commit();
}

QImage fetch(const QByteArray& identity, const std::function<QImage()>& render)
{
    const QString path = pathFor(identity);
    if (!path.isEmpty()) {
        QImage kept = read(path);
        if (!kept.isNull())
            return kept;
    }
    QImage image = render();
    // The result of the write is ignored: the caller still gets its image, and the next call
    // renders again.
    if (!image.isNull())
        write(path, image);
    return image;
}

} // namespace RenderedImageCache
