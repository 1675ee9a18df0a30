#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

#include <QNetworkReply>

// What fetching one document came to.
struct DocumentFetchResult {
    bool ok = false;
    QByteArray bytes;
    QString contentType;
    // When not ok: the failure's description, as the network layer gives it.
    QString errorText;
    int errorCode = 0;
};

// Fetches a stored document for the viewer: a plain GET without the user's token,
// redirects followed only within the same origin, stopped after the time limit.
// The completion runs once, never after `context` is gone.
class DocumentFetch : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const DocumentFetchResult& result)>;

    static constexpr int timeoutMs = 60 * 1000;

    explicit DocumentFetch(QObject* parent = nullptr);
    ~DocumentFetch() override;

    void start(const QUrl& url, QObject* context, Completion completion, int limitMs = timeoutMs);
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }

private:
    QPointer<QNetworkReply> m_reply;
};
