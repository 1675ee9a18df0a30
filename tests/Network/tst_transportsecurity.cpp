/*
 * Checks that a request with a user's token stays with the server it was meant for. Small local
 * servers send canned replies and record what reaches them, so the tests can look at the raw bytes
 * for a token. One test redirects to a second server, one offers a self-signed certificate, and
 * the last searches the application's sources for calls that relax certificate checks. A user is
 * logged in before each test, because without a token there would be nothing to find.
 */
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Network/WShandler.h"

#include <QDirIterator>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers every request with one canned HTTP reply and keeps what it was sent.
class CannedServer : public QObject {
public:
    // Takes ownership of the server, which must therefore come from new. Since listening starts in
    // this constructor, a TLS server has to be configured before it is passed in.
    explicit CannedServer(QTcpServer* server, QByteArray reply = {}) : m_server(server), m_reply(std::move(reply))
    {
        m_server->setParent(this);
        // This signal comes once the connection is in the queue that nextPendingConnection()
        // reads; for a TLS server that is after the handshake.
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received += socket->readAll();
                    // A request may arrive in pieces, so the reply waits for the blank line that
                    // ends the headers. The body is not awaited.
                    if (!received.contains("\r\n\r\n") || m_reply.isEmpty())
                        return;
                    socket->write(m_reply);
                    socket->disconnectFromHost();
                });
            }
        });
        // With no port given the system picks a free one, so port() is meaningful only after this
        // call.
        m_server->listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server->serverPort(); }
    // Raw bytes of all connections to this server, headers included.
    QByteArray received;

private:
    QTcpServer* m_server;
    QByteArray m_reply;
};

struct Outcome {
    QVariantMap reply;
    int status = 0;
    int calls = 0;
};

bool post(const QString& url, Outcome& outcome)
{
    // Ties the completion to this call: once post() has returned, even after a timeout, nothing
    // may write to outcome any more.
    QObject context;
    WShandler::shared().request(url, QVariantMap{{"language", "default"}}, &context,
                                [&outcome](const QVariantMap& reply, int status) {
                                    outcome.reply = reply;
                                    outcome.status = status;
                                    ++outcome.calls;
                                });
    return QTest::qWaitFor([&] { return outcome.calls > 0; }, 15000);
}

} // namespace

// Where a request may go and whom it may trust.
class TestTransportSecurity : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        UserModel(QVariantMap{{"id", "41"}, {"first_name", "Sita"}, {"token", "secret-token-41"}}).saveUserDetail();
        UserPreferences::setBool("isUserLoggedIn", true);
    }
    // The login is stored in the preferences, so it has to be undone after each test.
    void cleanup()
    {
        UserPreferences::setBool("isUserLoggedIn", false);
        UserModel::removeUserDetail();
    }

    void redirectToAnotherOrigin_isNotFollowed_data()
    {
        QTest::addColumn<int>("code");
        // 307 and 308 make a client repeat the POST with its body, while 302 is commonly followed
        // with a GET.
        QTest::newRow("307 keeps the method") << 307;
        QTest::newRow("308 permanent") << 308;
        QTest::newRow("302 found") << 302;
    }

    void redirectToAnotherOrigin_isNotFollowed()
    {
        QFETCH(int, code);
        // Following the redirect would end in a normal success, so a mistake here shows up clearly
        // in the status as well.
        CannedServer elsewhere(new QTcpServer, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                               "Content-Length: 20\r\n\r\n{\"_resultflag\":true}");
        // Same host but another port, which already makes it a different origin.
        const QByteArray location = "http://127.0.0.1:" + QByteArray::number(elsewhere.port()) + "/api/send-otp";
        CannedServer service(new QTcpServer, "HTTP/1.1 " + QByteArray::number(code) +
                                                 " Moved\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
        Outcome outcome;
        QVERIFY(post(QStringLiteral("http://127.0.0.1:%1/api/send-otp").arg(service.port()), outcome));
        // Proves that the token was really being sent, so its absence at the other server means
        // something.
        QVERIFY(service.received.contains("Bearer secret-token-41"));
        // Gives a followed redirect time to reach the second server before its record is checked.
        QTest::qWait(50);
        QVERIFY2(elsewhere.received.isEmpty(), elsewhere.received.constData());
        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.status != 200);
        QVERIFY(!outcome.reply.value("errormsg").toString().isEmpty());
    }

    void selfSignedCertificate_isRefused()
    {
        QFile certFile(GRIEVANCE_TEST_DATA_DIR "/tls/selfsigned.crt");
        QFile keyFile(GRIEVANCE_TEST_DATA_DIR "/tls/selfsigned.key");
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        auto* tls = new QSslServer;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
        configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
        tls->setSslConfiguration(configuration);
        CannedServer service(tls, "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n{\"_resultflag\":true}");
        Outcome outcome;
        QVERIFY(post(QStringLiteral("https://127.0.0.1:%1/api/send-otp").arg(service.port()), outcome));
        // The server has a successful reply ready, so this status can come only from the refused
        // certificate.
        QCOMPARE(outcome.status, int(WShandler::secureConnectionFailed));
        QVERIFY(!service.received.contains("secret-token-41"));
    }

    // Nothing in the app may switch certificate checks off.
    void noCodeTurnsVerificationOff()
    {
        // A plain text search, so a mention in a comment counts as well. This list is not found
        // itself because the search covers src alone.
        const QStringList forbidden{"ignoreSslErrors", "VerifyNone", "QueryPeer", "CURLOPT_SSL_VERIFYPEER, 0",
                                    "CURLOPT_SSL_VERIFYHOST, 0"};
        QDirIterator it(GRIEVANCE_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QString& word : forbidden)
                QVERIFY2(!text.contains(word), qPrintable(file.fileName() + ": " + word));
        }
    }
};

QTEST_GUILESS_MAIN(TestTransportSecurity)
#include "tst_transportsecurity.moc"
