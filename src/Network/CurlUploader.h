#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QFile;
class QSocketNotifier;
class QTimer;

// Multipart POSTs through libcurl's multi interface, driven by this thread's
// event loop (socket notifiers and a timer): files go from disk to the socket in
// large reads, with no thread of ours and no hop between threads per chunk.
// Everything, callbacks included, happens on the thread that owns the object.
class CurlUploader : public QObject {
    Q_OBJECT
public:
    struct Part {
        QByteArray name;
        std::optional<QByteArray> fileName;
        QByteArray contentType;      // empty: none given
        QByteArray data;             // the content, unless `file` is set
        std::shared_ptr<QFile> file; // opened for reading; streamed while sending
    };

    struct Result {
        int failure = 0; // 0, or one of WShandler's failure codes
        QString description;
        std::optional<int> httpStatus;
        QByteArray body;
    };

    using Progress = std::function<void(qint64 sent, qint64 total)>;
    using Done = std::function<void(const Result& result)>;

    explicit CurlUploader(QObject* parent = nullptr);
    ~CurlUploader() override;

    // `done` is called exactly once, from the event loop, unless this object is
    // destroyed first. The transfer fails as timed out after `idleTimeoutMs`
    // without any byte sent or received.
    void post(const QString& url, const QList<QByteArray>& headers, std::vector<Part> parts, int idleTimeoutMs,
              Progress progress, Done done);

private:
    struct Transfer;
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    // libcurl's callbacks, which reach the members below.
    struct Callbacks;
    friend struct Callbacks;

    // The multi handle, made with the first upload; false when libcurl is unusable.
    bool ensureMulti();
    void watchSocket(int socket, int what);
    void unwatchSocket(int socket);
    void act(int socket, int events);
    void collectFinished();
    void finish(Transfer* transfer, Result result);

    void* m_multi = nullptr;
    QTimer* m_timer = nullptr;
    std::unordered_map<int, Watch> m_sockets;
    std::unordered_map<void*, std::unique_ptr<Transfer>> m_transfers;
};
