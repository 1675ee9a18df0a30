/*
 * Resolves bundle image names to files and turns them into pixmaps at the screen's pixel ratio.
 * pixmap() finds the file through path(), looks in QPixmapCache, and on a miss renders, tints and
 * stores the result; icon() builds on it. SVG drawings also pass through RenderedImageCache, while
 * bitmaps are read and scaled directly. A name that can't be resolved or an image that can't be
 * read gives an empty value, not an error.
 */
#include "Platform/ImageAssets.h"

#include "Base/Bundle.h"
#include "Platform/RenderedImageCache.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>

namespace ImageAssets {
namespace {

QString baseName(const QString& name)
{
    static const QRegularExpression suffix(QStringLiteral("(@[23]x)?(\\.(png|svg))?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString base = name;
    base.remove(suffix);
    return base;
}

qreal devicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// A drawing is parsed and rendered once per size and kept between runs, named by its path,
// size and time of change: later starts read the pixels without loading the SVG renderer.
QImage renderDrawing(const QString& file, const QSize& pixels)
{
    const QFileInfo info(file);
    // The Qt version is part of the identity because another version may draw the same SVG
    // differently.
    const QByteArray identity = QStringLiteral("drawing|Qt %1|%2|%3|%4|%5x%6")
                                    .arg(QLatin1String(qVersion()))
                                    .arg(info.absoluteFilePath())
                                    .arg(info.size())
                                    .arg(info.lastModified().toMSecsSinceEpoch())
                                    .arg(pixels.width())
                                    .arg(pixels.height())
                                    .toUtf8();
    QImage image = RenderedImageCache::fetch(identity, [&] {
        QImageReader reader(file, "svg");
        reader.setScaledSize(pixels);
        return reader.read();
    });
    // A failed read gives a null image, which fails this size check too, so callers need only test
    // for null.
    return image.size() == pixels ? image : QImage();
}

QPixmap render(const QString& file, const QSize& size, qreal ratio)
{
    if (file.endsWith(QLatin1String(".svg"))) {
        const QSize logical = size.isEmpty() ? QImageReader(file, "svg").size() : size;
        if (logical.isEmpty())
            return {};
        // A 24x24 drawing at ratio 2 is rendered as 48x48 pixels; setting the ratio on the pixmap
        // makes it 24x24 units again.
        const QImage image = renderDrawing(file, logical * ratio);
        if (image.isNull())
            return {};
        QPixmap out = QPixmap::fromImage(image);
        out.setDevicePixelRatio(ratio);
        return out;
    }
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (!size.isEmpty())
        image = image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap out = QPixmap::fromImage(image);
    // An unscaled bitmap keeps ratio 1.0, so its logical size equals its pixel size on every
    // screen.
    out.setDevicePixelRatio(size.isEmpty() ? 1.0 : ratio);
    return out;
}

} // namespace

QString path(const QString& name)
{
    const QString base = baseName(name);
    // A name is a name, never a path into or out of the bundle.
    if (base.isEmpty() || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')) ||
        base.startsWith(QLatin1Char('.')))
        return {};
    // The order matters: a name present in both formats resolves to the SVG.
    for (const char* ext : {".svg", ".png"}) {
        const QString relative = QStringLiteral("Images/") + base + QLatin1String(ext);
        if (Bundle::exists(relative))
            return Bundle::path(relative);
    }
    return {};
}

bool exists(const QString& name)
{
    return !path(name).isEmpty();
}

QSize naturalSize(const QString& name)
{
    const QString file = path(name);
    if (file.isEmpty())
        return {};
    return QImageReader(file).size();
}

QPixmap tinted(const QPixmap& source, const QColor& tint)
{
    if (source.isNull() || !tint.isValid())
        return source;
    QPixmap out(source.size());
    out.setDevicePixelRatio(source.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawPixmap(0, 0, source);
    // SourceIn keeps the alpha already painted and replaces the colour: a half-transparent black
    // pixel under opaque red turns half-transparent red. The image must therefore be drawn first.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), source.size()), tint);
    painter.end();
    return out;
}

QPixmap pixmap(const QString& name, const QSize& size, const QColor& tint)
{
    const QString file = path(name);
    if (file.isEmpty())
        return {};
    const qreal ratio = devicePixelRatio();
    // The key holds everything that changes the pixels. HexArgb keeps apart tints that differ only
    // in alpha.
    const QString key = QStringLiteral("ImageAssets:%1:%2x%3:%4:%5")
                            .arg(file)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(tint.isValid() ? tint.name(QColor::HexArgb) : QString());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap out = tinted(render(file, size, ratio), tint);
    if (!out.isNull())
        QPixmapCache::insert(key, out);
    return out;
}

QIcon icon(const QString& name, const QColor& tint)
{
    const QString file = path(name);
    if (file.isEmpty())
        return {};
    // An untinted SVG is left to the icon engine, which can draw it at any size; other images are
    // prepared at fixed sizes.
    if (!tint.isValid() && file.endsWith(QLatin1String(".svg")))
        return QIcon(file);
    QIcon result;
    for (const int side : {16, 24, 32, 48, 64})
        result.addPixmap(pixmap(name, QSize(side, side), tint));
    return result;
}

QStringList allNames()
{
    const QDir dir(Bundle::path(QStringLiteral("Images")));
    QStringList names;
    // A name with both an .svg and a .png is listed once.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files))
        if (!names.contains(info.completeBaseName()))
            names << info.completeBaseName();
    names.sort();
    return names;
}

} // namespace ImageAssets
