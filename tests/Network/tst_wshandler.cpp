/*
 * Drives the HTTP handler through its JSON requests and multipart uploads against a local
 * development service. Most tests go through exchange(), which sends, waits and insists on exactly
 * one completion on the main thread; many run once as a request and once as an upload, since both
 * must follow the same rules. They cover how HTTP statuses and network failures are reported, what
 * is sent, and what happens when the receiver is gone. Log lines are captured for each test, and
 * login data and timeouts are put back afterwards.
 */
#include "Base/Log.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Network/WShandler.h"
#include "RegisterGrievance/Core/DocumentModel.h"
#include "support/DevServiceFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using devservice::Failure;
using devservice::FailureKind;

namespace {

// What a completion delivered. Status 0 is also a legitimate result, so calls is what shows that a
// completion ran at all.
struct Outcome {
    QVariantMap reply;
    int status = 0;
    int calls = 0;
    bool onMainThread = false;
};

// The returned function keeps a reference, so the outcome must live until the exchange has ended
// or its context is gone.
WShandler::Completion recordInto(Outcome& outcome)
{
    return [&outcome](const QVariantMap& reply, int status) {
        outcome.reply = reply;
        outcome.status = status;
        ++outcome.calls;
        outcome.onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

const QString kJsonEndpoint = QStringLiteral("get-states");
const QString kUploadEndpoint = QStringLiteral("grivience-registration");

// Holds neither key nor user, so a healthy service refuses this registration. That doesn't matter
// to tests that look at the transport alone.
QVariantMap formParams()
{
    return {{"grievance_data", QVariantMap{{"language", "default"}}}};
}

QString errormsg(const Outcome& outcome)
{
    return outcome.reply.value("errormsg").toString();
}

} // namespace

class TestWShandler : public QObject {
    Q_OBJECT

    std::unique_ptr<DevServiceFixture> service;
    QTemporaryDir files;
    // A copy of the one upload that all multipartParts rows examine. It outlives the reset of the
    // service between rows.
    std::optional<devservice::RecordedRequest> uploadedForm;
    QStringList logLines;

    QString url(const QString& endpoint) const { return service->apiUrl() + endpoint; }

    // Stops the program on failure, as a helper that returns a value can't use QVERIFY. The file
    // is closed on return, so its content is on disk before an upload reads it.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write a fixture file");
        return file.fileName();
    }

    // Sends with a live context and waits for the one completion.
    bool exchange(bool upload, const QString& target, const QVariantMap& params, Outcome& outcome,
                  const QList<DocumentModel>& documents = {})
    {
        QObject context;
        if (upload)
            WShandler::shared().upload(target, params, uploadParts(documents), &context, recordInto(outcome));
        else
            WShandler::shared().request(target, params, &context, recordInto(outcome));
        // Runs the event loop for up to 15 seconds. The context lives in this function, so a
        // completion that comes later is dropped.
        if (!QTest::qWaitFor([&] { return outcome.calls > 0; }, 15000))
            return false;
        // One more round of events brings out a second completion that is already queued, which
        // the count below would then reject.
        QCoreApplication::processEvents();
        return outcome.calls == 1 && outcome.onMainThread;
    }

    // Token and login flag are set separately, so a test can have a stored token while logged out.
    static void logIn(bool loggedIn, const QString& token)
    {
        UserModel user(QVariantMap{{"id", "41"}, {"first_name", "Sita"}, {"token", token}});
        user.saveUserDetail();
        UserPreferences::setBool("isUserLoggedIn", loggedIn);
    }

    // The content comes from the path and the image stays null. The general MIME type is a default
    // that callers may replace.
    static DocumentModel fileDocument(const QString& path, const QString& title, const QString& type,
                                      const QString& key)
    {
        DocumentModel document;
        document.url = QUrl::fromLocalFile(path);
        document.title = title;
        document.type = type;
        document.key = key;
        document.mimeType = QStringLiteral("application/octet-stream");
        return document;
    }

    // The image travels in memory and the URL stays empty. The type goes into the MIME type
    // unchanged, so "PNG" gives "image/PNG", and an empty type gives "image/jpeg".
    static DocumentModel imageDocument(const QImage& image, const QString& title, const QString& type,
                                       const QString& key)
    {
        DocumentModel document;
        document.document = image;
        document.title = title;
        document.type = type;
        document.key = key;
        document.mimeType = QStringLiteral("image/") + (type.isEmpty() ? QStringLiteral("jpeg") : type);
        return document;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(files.isValid());
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        logLines.clear();
        // From here on each log line lands in logLines. The sink points to this object, so
        // cleanup() takes it out again.
        Log::setSink([this](const QString& line) { logLines << line; });
    }
    void cleanup()
    {
        Log::setSink({});
        // Takes back the 300 ms limits of the slow row in failureMap, even if that row failed
        // halfway.
        WShandler::shared().setTimeoutsForTesting(0, 0);
        UserPreferences::setBool("isUserLoggedIn", false);
        UserModel::removeUserDetail();
    }
    void cleanupTestCase() { service.reset(); }

    // The rule behind the rows: 401, 404 and 500 are reported as 200, and so is 201 when it
    // carries a message. Other statuses keep their number.
    void statusMap_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("expected");
        QTest::newRow("200") << int(FailureKind::None) << 200 << QString() << 200;
        QTest::newRow("200 refused") << int(FailureKind::ResultFlagFalse) << 200 << "Not allowed" << 200;
        QTest::newRow("401") << int(FailureKind::Status) << 401 << "Session expired" << 200;
        QTest::newRow("404") << int(FailureKind::Status) << 404 << "No such record" << 200;
        QTest::newRow("500") << int(FailureKind::Status) << 500 << "Internal failure" << 200;
        QTest::newRow("201 with message") << int(FailureKind::Status) << 201 << "Saved" << 200;
        // White space does not count as a message, so the 201 stays. The text itself must still
        // arrive unchanged.
        QTest::newRow("201 blank message") << int(FailureKind::Status) << 201 << " \n " << 201;
        // Qt files each of these under a different error; all are service answers.
        for (const int other : {400, 403, 405, 407, 409, 410, 418, 422, 501, 502, 503})
            QTest::addRow("%d", other) << int(FailureKind::Status) << other << QStringLiteral("Refused %1").arg(other)
                                       << other;
    }
    void statusMap()
    {
        QFETCH(int, kind);
        QFETCH(int, httpStatus);
        QFETCH(QString, message);
        QFETCH(int, expected);
        // Requests and uploads use different endpoints, so each pass has its own failure setting
        // and its own request count.
        for (const bool upload : {false, true}) {
            const QString endpoint = upload ? kUploadEndpoint : kJsonEndpoint;
            Failure failure;
            failure.kind = FailureKind(kind);
            failure.status = httpStatus;
            failure.message = message.toStdString();
            service->setFailure(endpoint, failure);
            Outcome outcome;
            QVERIFY(
                exchange(upload, url(endpoint), upload ? formParams() : QVariantMap{{"language", "default"}}, outcome));
            QCOMPARE(outcome.status, expected);
            // Only the row "200" has no message. There the plain request succeeds with a true flag
            // and the upload gets a false one.
            if (message.isEmpty()) // the service refuses a registration without its key and user
                QCOMPARE(outcome.reply.value("_resultflag").toBool(), !upload);
            else
                QCOMPARE(outcome.reply.value("message").toString(), message);
            // An error status must not lead to a silent second attempt, which could register a
            // grievance twice.
            QCOMPARE(service->requestCount(endpoint), 1);
        }
    }

    // The last row of the status map: a reply that came without an HTTP response.
    void replyWithoutHttpResponseGivesStatusZero()
    {
        Outcome outcome;
        const QVariantMap body{{"_resultflag", true}, {"message", "ok"}};
        // Calls the handler's success step directly, without a server. The completion runs inside
        // the call, so the outcome can be checked at once.
        WShandler::shared().handleSuccess(url(kJsonEndpoint), std::nullopt, body, recordInto(outcome));
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.reply, body);
        // The outcome still holds the first reply, so this also shows that a list replaces it with
        // an empty map.
        WShandler::shared().handleSuccess(url(kJsonEndpoint), std::nullopt, QVariantList{1}, recordInto(outcome));
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.reply, QVariantMap());
    }

    // Three cases: an object is passed on, other valid JSON becomes an empty map with the usual
    // status, and a body that is not JSON gives a fixed text with cannotParseResponse.
    void replyShapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("rawBody");
        QTest::addColumn<QVariantMap>("expectedReply");
        QTest::addColumn<int>("expectedStatus");
        const QVariantMap strange{{"errormsg", "Something strange happened"}};
        const int notJson = WShandler::cannotParseResponse;
        QTest::newRow("list") << int(FailureKind::JsonList) << 200 << QString() << QVariantMap() << 200;
        QTest::newRow("scalar") << int(FailureKind::JsonScalar) << 200 << QString() << QVariantMap() << 200;
        QTest::newRow("empty body") << int(FailureKind::EmptyBody) << 200 << QString() << strange << notJson;
        QTest::newRow("html") << int(FailureKind::NotJson) << 200 << QString() << strange << notJson;
        // The unreadable body wins over the HTTP status: 503 is not reported.
        QTest::newRow("html with 503") << int(FailureKind::Status) << 503 << "<html>busy</html>" << strange << notJson;
        // Valid JSON, so the status rule applies and turns 404 into 200, but a list has no fields
        // to hand on.
        QTest::newRow("list with 404") << int(FailureKind::Status) << 404 << "[1,2]" << QVariantMap() << 200;
        QTest::newRow("object with 404") << int(FailureKind::Status) << 404 << R"({"message":"gone","n":[1]})"
                                         << QVariantMap{{"message", "gone"}, {"n", QVariantList{1}}} << 200;
        QTest::newRow("nested past any real reply")
            << int(FailureKind::Status) << 200 << QString(100000, '[') + QString(100000, ']') << strange << notJson;
    }
    void replyShapes()
    {
        QFETCH(int, kind);
        QFETCH(int, httpStatus);
        QFETCH(QString, rawBody);
        QFETCH(QVariantMap, expectedReply);
        QFETCH(int, expectedStatus);
        Failure failure;
        failure.kind = FailureKind(kind);
        failure.status = httpStatus;
        // Rows without a raw body leave the body to the failure kind; "empty body" asks for its
        // empty reply that way.
        if (!rawBody.isEmpty())
            failure.rawBody = rawBody.toStdString();
        service->setFailure(kJsonEndpoint, failure);
        Outcome outcome;
        QVERIFY(exchange(false, url(kJsonEndpoint), {{"language", "default"}}, outcome));
        QCOMPARE(outcome.reply, expectedReply);
        QCOMPARE(outcome.status, expectedStatus);
    }

    // The target column names a way to fail, which failureMap() turns into an address or a service
    // setting. The last column tells whether an "Error Object: " line must be logged.
    void failureMap_data()
    {
        QTest::addColumn<QString>("target"); // "refused", "cut", "unknown host", "slow", "gopher"
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<bool>("logsErrorObject");
        QTest::newRow("connection refused") << "refused" << -1009 << "Connection Error" << true;
        QTest::newRow("connection cut") << "cut" << -1009 << "Connection Error" << true;
        // A failed name lookup has its own status and text, and unlike a refused connection it
        // leaves no error object in the log.
        QTest::newRow("host not found") << "unknown host" << -1003
                                        << "Your current internet connection is slow, Please try after some time."
                                        << false;
        QTest::newRow("timed out") << "slow" << -1001 << "The request timed out" << true;
        QTest::newRow("unsupported scheme") << "gopher" << -1002 << "Unexpected problem" << false;
    }
    void failureMap()
    {
        QFETCH(QString, target);
        QFETCH(int, expectedStatus);
        QFETCH(QString, expectedText);
        QFETCH(bool, logsErrorObject);
        for (const bool upload : {false, true}) {
            const QString endpoint = upload ? kUploadEndpoint : kJsonEndpoint;
            QString address = url(endpoint);
            if (target == "refused") {
                QTcpServer probe; // a port that was free a moment ago
                QVERIFY(probe.listen(QHostAddress::LocalHost));
                // The port has to be read before close(), because a server that no longer listens
                // reports port 0.
                address = QStringLiteral("http://127.0.0.1:%1/api/%2").arg(probe.serverPort()).arg(endpoint);
                probe.close();
            } else if (target == "cut") {
                service->fail(endpoint, FailureKind::CutConnection);
            } else if (target == "unknown host") {
                // The top-level domain "invalid" is reserved and never resolves, so no real host
                // can answer.
                address = QStringLiteral("http://no-such-host.invalid/api/") + endpoint;
            } else if (target == "slow") {
                Failure failure;
                failure.kind = FailureKind::Delay;
                // The service waits 3000 ms while the handler gives up after 300 ms, so the
                // timeout comes first by a wide margin.
                failure.delayMs = 3000;
                service->setFailure(endpoint, failure);
                WShandler::shared().setTimeoutsForTesting(300, 300);
            } else if (target == "gopher") {
                // Qt's network access has no support for this scheme, so the attempt fails without
                // a connection.
                address = QStringLiteral("gopher://127.0.0.1/api/") + endpoint;
            }
            // Drops the lines of the request pass, which would otherwise count for the upload pass
            // too.
            logLines.clear();
            Outcome outcome;
            QVERIFY(exchange(upload, address, upload ? formParams() : QVariantMap{{"language", "default"}}, outcome));
            QCOMPARE(outcome.status, expectedStatus);
            // The whole reply is compared, so it may hold nothing beside the text. The extra
            // parentheses keep the macro from splitting the braces at their commas.
            QCOMPARE(outcome.reply, (QVariantMap{{"errormsg", expectedText}}));
            const bool logged = !logLines.filter(QRegularExpression("^Error Object: ")).isEmpty();
            QCOMPARE(logged, logsErrorObject);
        }
    }

    // A date has no JSON form, so the call must fail before anything is sent and still report
    // through the completion.
    void parametersThatAreNotJsonAreNotSent()
    {
        Outcome outcome;
        QVERIFY(exchange(false, url(kJsonEndpoint), {{"when", QDate(2024, 5, 1)}}, outcome));
        QCOMPARE(outcome.status, int(WShandler::unknownError));
        QCOMPARE(errormsg(outcome), QString("Unexpected problem"));
        QCOMPARE(service->requestCount(kJsonEndpoint), 0);
    }

    void jsonBodyAndHeaders()
    {
        const QVariantMap params{{"language", "default"}, {"state_id", "27"}, {"n", 5}, {"name", "राम"}};
        Outcome outcome;
        QVERIFY(exchange(false, url(kJsonEndpoint), params, outcome));
        const auto request = service->lastRequest(kJsonEndpoint);
        QVERIFY(request);
        QCOMPARE(request->method, std::string("POST"));
        QCOMPARE(request->headers.at("content-type"), std::string("application/json"));
        // Compared byte by byte: keys are sorted, the number 5 has no quotes, the text "27" keeps
        // its own, and the name is sent as UTF-8 without escapes.
        QCOMPARE(QByteArray::fromStdString(request->body),
                 QByteArray(R"({"language":"default","n":5,"name":"राम","state_id":"27"})"));
    }

    // The header needs both a login and a token with something other than white space in it. The
    // token is otherwise sent as stored, apart from line breaks.
    void bearerRule_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expectedHeader"); // null: no header
        QTest::newRow("logged out") << false << "tok-1" << QString();
        QTest::newRow("logged in") << true << "tok-1"
                                   << "Bearer tok-1";
        QTest::newRow("empty token") << true << "" << QString();
        QTest::newRow("blank token") << true << " \n\t " << QString();
        // The blank of the token follows the blank after "Bearer", hence two in a row.
        QTest::newRow("leading blank kept") << true << " tok-1"
                                            << "Bearer  tok-1";
        // A line break inside a header value would end the header line, so it is taken out and the
        // rest is kept.
        QTest::newRow("line break dropped") << true << "tok-1\r\n"
                                            << "Bearer tok-1";
    }
    void bearerRule()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, token);
        QFETCH(QString, expectedHeader);
        logIn(loggedIn, token);
        for (const bool upload : {false, true}) {
            const QString endpoint = upload ? kUploadEndpoint : kJsonEndpoint;
            Outcome outcome;
            QVERIFY(
                exchange(upload, url(endpoint), upload ? formParams() : QVariantMap{{"language", "default"}}, outcome));
            const auto request = service->lastRequest(endpoint);
            QVERIFY(request);
            const auto header = request->headers.find("authorization");
            // A null text stands for no header at all, which differs from a header with an empty
            // value.
            if (expectedHeader.isNull())
                QVERIFY(header == request->headers.end());
            else
                QCOMPARE(QString::fromStdString(header->second), expectedHeader);
        }
    }

    // Each row describes one part of the same upload. Plain fields have neither file name nor
    // content type, and maps and lists travel as JSON text.
    void multipartParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QByteArray>("content"); // for images: the format's signature
        QTest::newRow("dictionary as JSON")
            << "grievance_data"
            << ""
            << "" << QByteArray(R"({"access_token":"K","isRegisterFIR":1,"language":"default"})");
        QTest::newRow("integer") << "count"
                                 << ""
                                 << "" << QByteArray("5");
        QTest::newRow("fraction") << "ratio"
                                  << ""
                                  << "" << QByteArray("2.5");
        QTest::newRow("Boolean") << "flag"
                                 << ""
                                 << "" << QByteArray("true");
        QTest::newRow("text") << "name"
                              << ""
                              << "" << QByteArray("सीता");
        QTest::newRow("list as JSON") << "list"
                                      << ""
                                      << "" << QByteArray(R"([{"a":1},"b"])");
        // The content holds line breaks and dashes like those around a boundary, and must still
        // arrive byte for byte.
        QTest::newRow("file") << "document[0]"
                              << "report.pdf"
                              << "application/pdf" << QByteArray("%PDF-1.4 not really\r\n--boundary-like line\r\n");
        // The file name keeps the capitals of the type while the content type is sent in lower
        // case.
        QTest::newRow("PNG in capitals") << "document[1]"
                                         << "photo.PNG"
                                         << "image/png" << QByteArray("\x89PNG\r\n\x1a\n");
        // The type "jpg" is kept in the content type although the bytes are ordinary JPEG.
        QTest::newRow("jpg") << "document[2]"
                             << "camera.jpg"
                             << "image/jpg" << QByteArray("\xff\xd8\xff");
        // An empty type still leaves the dot between title and type, which gives "scan.".
        QTest::newRow("no type is JPEG") << "document[3]"
                                         << "scan."
                                         << "image/jpeg" << QByteArray("\xff\xd8\xff");
        // The title is ../../etc/pa"ss, a line break and X-Evil: 1. Slashes, the quote and the
        // line break are removed while dots stay, so no folder and no extra header line can come
        // out of it.
        QTest::newRow("unsafe file name") << "document[4]"
                                          << "....etcpassX-Evil: 1.txt"
                                          << "text/plain" << QByteArray("plain");
    }
    void multipartParts()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, contentType);
        QFETCH(QByteArray, content);
        // The first row sends the form and checks what concerns it as a whole. Later rows only
        // look up their part, since init() has reset the service by then.
        if (!uploadedForm) {
            // Width and height differ, so swapped sides would show in the size check below.
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            DocumentModel pdf = fileDocument(writeFile("report.pdf", "%PDF-1.4 not really\r\n--boundary-like line\r\n"),
                                             "report", "pdf", "document[0]");
            // The mixed case is deliberate: the row "file" expects it to be sent as
            // application/pdf.
            pdf.mimeType = "Application/PDF";
            DocumentModel unsafe =
                fileDocument(writeFile("unsafe.txt", "plain"), "../../etc/pa\"ss\r\nX-Evil: 1", "txt", "document[4]");
            unsafe.mimeType = "text/plain";
            // Has a key but neither file nor image, so it must add no part and must not stop the
            // upload.
            DocumentModel nothing;
            nothing.key = "document[5]";
            const QVariantMap params{
                {"grievance_data", QVariantMap{{"language", "default"}, {"access_token", "K"}, {"isRegisterFIR", 1}}},
                {"count", 5},
                {"ratio", 2.5},
                {"flag", true},
                {"name", "सीता"},
                {"list", QVariantList{QVariantMap{{"a", 1}}, "b"}}};
            const QList<DocumentModel> documents{pdf,
                                                 imageDocument(image, "photo", "PNG", "document[1]"),
                                                 imageDocument(image, "camera", "jpg", "document[2]"),
                                                 imageDocument(image, "scan", "", "document[3]"),
                                                 unsafe,
                                                 nothing};
            Outcome outcome;
            QVERIFY(exchange(true, url(kUploadEndpoint), params, outcome, documents));
            QCOMPARE(outcome.status, 200);
            uploadedForm = service->lastRequest(kUploadEndpoint);
            QVERIFY(uploadedForm);
            // rfind() with position 0 tests the start of the text alone; the boundary behind it
            // differs from upload to upload.
            QVERIFY(uploadedForm->headers.at("content-type").rfind("multipart/form-data; boundary=", 0) == 0);
            QStringList names;
            for (const auto& part : uploadedForm->parts)
                names << QString::fromStdString(part.name);
            // Fields in the dictionary's order, then the documents in theirs; nothing for the empty record.
            QCOMPARE(names, (QStringList{"count", "flag", "grievance_data", "list", "name", "ratio", "document[0]",
                                         "document[1]", "document[2]", "document[3]", "document[4]"}));
            QVERIFY(logLines.contains("1"));
            QVERIFY(!logLines.filter(QRegularExpression("^Documents - ")).isEmpty());
        }
        const auto it =
            std::find_if(uploadedForm->parts.begin(), uploadedForm->parts.end(),
                         [&](const devservice::MultipartPart& part) { return part.name == name.toStdString(); });
        QVERIFY(it != uploadedForm->parts.end());
        QCOMPARE(QString::fromStdString(it->filename), fileName);
        QCOMPARE(QString::fromStdString(it->contentType), contentType);
        const QByteArray received = QByteArray::fromStdString(it->content);
        // Encoded bytes depend on the image encoder, so images are compared by signature and
        // decoded size and everything else byte by byte.
        if (contentType.startsWith("image/")) {
            QVERIFY(received.startsWith(content));
            const QImage decoded = QImage::fromData(received);
            QCOMPARE(decoded.size(), QSize(8, 6));
        } else {
            QCOMPARE(received, content);
        }
    }

    // Each kind of unreadable document has a status, and the error text must name the document so
    // that the user knows which one to pick again.
    void unreadableDocumentStopsTheUpload_data()
    {
        QTest::addColumn<int>("problem"); // 0 missing file, 1 directory, 2 empty image
        QTest::addColumn<int>("expectedStatus");
        QTest::newRow("missing file") << 0 << int(WShandler::fileDoesNotExist);
        QTest::newRow("directory") << 1 << int(WShandler::fileIsDirectory);
        QTest::newRow("image that cannot be encoded") << 2 << int(WShandler::unknownError);
    }
    void unreadableDocumentStopsTheUpload()
    {
        QFETCH(int, problem);
        QFETCH(int, expectedStatus);
        DocumentModel bad;
        if (problem == 0) {
            bad = fileDocument(files.filePath("removed-after-picking.pdf"), "Aadhaar", "pdf", "document[1]");
        } else if (problem == 1) {
            // A folder whose name ends like a file, so the name alone doesn't give it away.
            QVERIFY(QDir(files.path()).mkpath("folder.pdf"));
            bad = fileDocument(files.filePath("folder.pdf"), "Aadhaar", "pdf", "document[1]");
        } else {
            // A null image can't be encoded. The type "pdf" makes its file name "Aadhaar.pdf", as
            // in the other two cases, so one check serves all.
            bad = imageDocument(QImage(), "Aadhaar", "pdf", "document[1]");
        }
        // This readable document comes first in the list, so the request count of 0 shows that
        // nothing is sent before all documents have been read.
        const DocumentModel good = fileDocument(writeFile("good.txt", "fine"), "good", "txt", "document[0]");
        Outcome outcome;
        QVERIFY(exchange(true, url(kUploadEndpoint), formParams(), outcome, {good, bad}));
        QCOMPARE(outcome.status, expectedStatus);
        QVERIFY2(errormsg(outcome).contains("Aadhaar.pdf"), qPrintable(errormsg(outcome)));
        QCOMPARE(service->requestCount(kUploadEndpoint), 0);
    }

    void noCompletionAfterContextIsGone_data()
    {
        QTest::addColumn<int>("operation"); // 0 request, 1 upload, 2 upload refused before sending
        QTest::newRow("request") << 0;
        QTest::newRow("upload") << 1;
        QTest::newRow("unreadable document") << 2;
    }
    void noCompletionAfterContextIsGone()
    {
        QFETCH(int, operation);
        Failure slow;
        slow.kind = FailureKind::Delay;
        // Long enough for the context to be deleted before the reply arrives.
        slow.delayMs = 200;
        service->setFailure(kJsonEndpoint, slow);
        service->setFailure(kUploadEndpoint, slow);
        // With its context gone the completion can't tell when the exchange is over, so the
        // handler's own signal has to.
        QSignalSpy finished(&WShandler::shared(), &WShandler::exchangeFinished);
        int calls = 0;
        const auto completion = [&calls](const QVariantMap&, int) { ++calls; };
        auto* context = new QObject;
        if (operation == 0) {
            WShandler::shared().request(url(kJsonEndpoint), {{"language", "default"}}, context, completion);
        } else {
            QList<DocumentModel> documents;
            if (operation == 2)
                documents << fileDocument(files.filePath("gone.pdf"), "gone", "pdf", "document[0]");
            WShandler::shared().upload(url(kUploadEndpoint), formParams(), uploadParts(documents), context, completion);
        }
        // No event loop has run since the call. A refusal reported from inside upload() would
        // already have raised the count and would fail the test.
        delete context;
        // The unreadable document is refused before sending, so there is no exchange to wait for.
        if (operation != 2)
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QCoreApplication::processEvents();
        // processEvents() leaves deleteLater() requests pending, so they are carried out here, in
        // case a completion hangs on one of them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(calls, 0);
    }

    // Uses three marked values: the login token, the request key and the one-time password. The
    // last two appear both inside the form dictionary and at the top level, as either place could
    // be logged.
    void debugLinesHoldNoSecrets()
    {
        logIn(true, "SECRET-TOKEN-7788");
        service->fail(kUploadEndpoint, FailureKind::NotJson);
        const QVariantMap params{{"grievance_data", QVariantMap{{"access_token", "KEY-5566"}, {"otp", "918273"}}},
                                 {"access_token", "KEY-5566"},
                                 {"otp", "918273"}};
        Outcome outcome;
        QVERIFY(exchange(true, url(kUploadEndpoint), params, outcome,
                         {fileDocument(writeFile("id.txt", "x"), "id", "txt", "document[0]")}));
        QCOMPARE(outcome.status, int(WShandler::cannotParseResponse));
        // The second upload fails while its document is read, so both the reply path and the path
        // before sending write their log lines.
        Outcome missing;
        QVERIFY(exchange(true, url(kUploadEndpoint), params, missing,
                         {fileDocument(files.filePath("missing.txt"), "missing", "txt", "document[0]")}));
        // Without any captured line the loop below would pass without checking anything.
        QVERIFY(!logLines.isEmpty());
        for (const QString& line : std::as_const(logLines)) {
            QVERIFY2(!line.contains("SECRET-TOKEN-7788") && !line.contains("KEY-5566") && !line.contains("918273"),
                     qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestWShandler)
#include "tst_wshandler.moc"
