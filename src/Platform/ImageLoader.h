#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class ImageView;
class QNetworkAccessManager;
class QNetworkReply;

// Loads web images into image views: the placeholder first, then the image from
// the memory cache, the disk cache or the network. Only http and https images
// are fetched; one request serves every view waiting for the same address. A
// view that is gone, or was given another address meanwhile, is left alone.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    static ImageLoader& shared();

    void loadImage(ImageView* view, const QUrl& url, const QString& placeholderName);

    std::optional<QImage> memoryCachedImage(const QUrl& url) const;
    bool isOnDisk(const QUrl& url) const;
    void clearMemoryCache();
    void clearDiskCache();

    QString diskCacheDirectory() const { return m_diskDirectory; }
    void setDiskCacheDirectory(const QString& directory);

    // Network fetches started since the start (tests).
    int networkFetchCount() const { return m_fetches; }

    static constexpr qint64 maximumImageBytes = 10 * 1024 * 1024;
    static constexpr qint64 maximumDiskCacheBytes = 50 * 1024 * 1024;
    static constexpr int maximumMemoryCacheKilobytes = 64 * 1024;
    static constexpr int maximumImageSide = 8192;
    static constexpr int timeoutMs = 60 * 1000;

signals:
    void imageLoaded(const QUrl& url);
    void imageFailed(const QUrl& url);

private:
    explicit ImageLoader(QObject* parent);

    QString diskPath(const QUrl& url) const;
    std::optional<QImage> readFromDisk(const QUrl& url) const;
    void writeToDisk(const QUrl& url, const QByteArray& bytes);
    void pruneDiskCache();
    void remember(const QUrl& url, const QImage& image);
    void fetch(const QUrl& url);
    void finished(QNetworkReply* reply, const QUrl& url);
    void deliver(const QUrl& url, const QImage& image);

    static std::optional<QImage> decode(const QByteArray& bytes);

    QNetworkAccessManager* m_manager;
    QCache<QString, QImage> m_memory;
    QString m_diskDirectory;
    QHash<QString, QList<QPointer<ImageView>>> m_waiting;
    int m_fetches = 0;
};
