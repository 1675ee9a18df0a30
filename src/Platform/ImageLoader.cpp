/*
 * Fills image views from web addresses, trying memory, then disk, then the network; an image found
 * further out is copied into the nearer caches. loadImage tags the view with its address before
 * any lookup, and deliver checks that tag when a reply comes in, dropping images the view no
 * longer wants. m_waiting holds the views to serve and also marks which addresses are in flight,
 * so an entry must go on success and on failure alike.
 */
#include "Platform/ImageLoader.h"

#include "Base/PrivatePaths.h"

#include "Platform/ImageView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {
const char* const kViewUrlProperty = "imageLoaderURL";

QString keyOf(const QUrl& url)
{
    return QString::fromUtf8(url.toEncoded());
}

bool isFetchable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

ImageLoader& ImageLoader::shared()
{
    // Lives as long as the application object, so its network manager goes with it.
    static QPointer<ImageLoader> loader;
    if (!loader)
        loader = new ImageLoader(QCoreApplication::instance());
    return *loader;
}

ImageLoader::ImageLoader(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_memory.setMaxCost(maximumMemoryCacheKilobytes);
    m_diskDirectory = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("images");
}

// Moves no files. The directory must be the loader's own: clearDiskCache removes it whole, and
// pruneDiskCache deletes files in it by age.
void ImageLoader::setDiskCacheDirectory(const QString& directory)
{
    m_diskDirectory = directory;
}

void ImageLoader::loadImage(ImageView* view, const QUrl& url, const QString& placeholderName)
{
    if (!view)
        return;
    view->setImageNamed(placeholderName);
    // Set even for an address that can't be fetched, so that a reply still under way for the
    // view's previous address no longer matches and can't replace the placeholder.
    view->setProperty(kViewUrlProperty, url);
    if (!isFetchable(url))
        return;
    if (auto image = memoryCachedImage(url)) {
        view->setImage(*image);
        return;
    }
    if (auto image = readFromDisk(url)) {
        remember(url, *image);
        view->setImage(*image);
        return;
    }
    const QString key = keyOf(url);
    // Read before the append, because m_waiting[key] creates the entry and would make a new
    // address look in flight.
    const bool inFlight = m_waiting.contains(key);
    m_waiting[key].append(view);
    if (!inFlight)
        fetch(url);
}

std::optional<QImage> ImageLoader::memoryCachedImage(const QUrl& url) const
{
    if (const QImage* image = m_memory.object(keyOf(url)))
        return *image;
    return std::nullopt;
}

bool ImageLoader::isOnDisk(const QUrl& url) const
{
    return QFileInfo::exists(diskPath(url));
}

void ImageLoader::clearMemoryCache()
{
    m_memory.clear();
}

void ImageLoader::clearDiskCache()
{
    QDir(m_diskDirectory).removeRecursively();
}

QString ImageLoader::diskPath(const QUrl& url) const
{
    // Named by a digest of the address, so no part of it reaches the file system.
    const QByteArray digest = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return QDir(m_diskDirectory).filePath(QString::fromLatin1(digest));
}

std::optional<QImage> ImageLoader::readFromDisk(const QUrl& url) const
{
    QFile file(diskPath(url));
    // A file that is too large or doesn't decode counts as a miss, so loadImage goes on to the
    // network.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumImageBytes)
        return std::nullopt;
    return decode(file.readAll());
}

void ImageLoader::writeToDisk(const QUrl& url, const QByteArray& bytes)
{
    if (!PrivatePaths::makeFolder(QFileInfo(m_diskDirectory).absolutePath()) ||
        !PrivatePaths::makeFolder(m_diskDirectory))
        return;
    // QSaveFile renames a temporary file on commit, so a failed write leaves no half image under
    // the final name.
    QSaveFile file(diskPath(url));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return;
    pruneDiskCache();
}

void ImageLoader::pruneDiskCache()
{
    QFileInfoList files = QDir(m_diskDirectory).entryInfoList(QDir::Files, QDir::Time); // newest first
    // Removed files stay in the running total, so whatever is older than the first file past the
    // limit goes too: with 20, 20, 15 and 5 MB the sums are 20, 40, 55 and 60, and the last two
    // are deleted.
    qint64 total = 0;
    for (const QFileInfo& info : std::as_const(files)) {
        total += info.size();
        if (total > maximumDiskCacheBytes)
            QFile::remove(info.absoluteFilePath());
    }
}

void ImageLoader::remember(const QUrl& url, const QImage& image)
{
    // The cost is the decoded size: 1000 x 1000 pixels at 4 bytes cost 3906. The cache owns the
    // copy and deletes it at once if it alone exceeds the maximum, so an insert doesn't promise a
    // later hit.
    const int kilobytes = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    m_memory.insert(keyOf(url), new QImage(image), kilobytes);
}

std::optional<QImage> ImageLoader::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Taken before the pixels are decoded, so an oversized picture is refused early. A format that
    // reports no size passes on to the read.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maximumImageSide || size.height() > maximumImageSide))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

void ImageLoader::fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager->get(request);
    ++m_fetches;
    // abort() makes the reply finish with an error, so an oversized download takes the ordinary
    // failure path.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumImageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] { finished(reply, url); });
}

void ImageLoader::finished(QNetworkReply* reply, const QUrl& url)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::optional<QImage> image;
    QByteArray bytes;
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        bytes = reply->readAll();
        if (bytes.size() <= maximumImageBytes)
            image = decode(bytes);
    }
    if (!image) {
        // Without this the address would stay in flight for good, and no later loadImage could
        // request it again.
        m_waiting.remove(keyOf(url));
        emit imageFailed(url);
        return;
    }
    remember(url, *image);
    writeToDisk(url, bytes);
    deliver(url, *image);
    emit imageLoaded(url);
}

void ImageLoader::deliver(const QUrl& url, const QImage& image)
{
    const QList<QPointer<ImageView>> views = m_waiting.take(keyOf(url));
    for (const QPointer<ImageView>& view : views) {
        if (view && view->property(kViewUrlProperty).toUrl() == url)
            view->setImage(image);
    }
}
