#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// Renderings kept between runs in the cache folder ("rendered"), each named by a hash of
// what identifies it (its source, size, look). They are stored as raw premultiplied pixels
// and read back without an image reader: a reader probes, and so loads, every image format
// plugin, which is what a start-up that reads a few small images must not pay for.
namespace RenderedImageCache {
// The file a rendering with that identity is kept in; empty without a cache folder.
QString pathFor(const QByteArray& identity);
// The image kept in `path`; a null image when it is missing, damaged or of another format.
QImage read(const QString& path);
// Keeps `image` in `path`, whole or not at all.
bool write(const QString& path, const QImage& image);
// The kept rendering for `identity`, or `render()` kept for the next time.
QImage fetch(const QByteArray& identity, const std::function<QImage()>& render);
} // namespace RenderedImageCache
