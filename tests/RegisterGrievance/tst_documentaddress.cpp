/*
 * Pins down the helpers that stand between an address given as text and the viewer: parsing, the
 * host check, the shortened form for the log, and the choice of kind from bytes and content type.
 * Most tests are tables, where a function ending in _data supplies the rows and Qt Test runs the
 * function of the same name once for each row. No request is sent; the documents are small byte
 * arrays built in memory.
 */
#include "Base/AppConfig.h"
#include "RegisterGrievance/Core/DocumentAddress.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

// Which document addresses the viewer opens, and how it tells a PDF from an image.
class TestDocumentAddress : public QObject {
    Q_OBJECT
private slots:
    // Expected texts are in fully encoded form, and an empty one means that no address came out.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("already an address") << "http://127.0.0.1:8080/uploads/ab/scan.pdf"
                                            << "http://127.0.0.1:8080/uploads/ab/scan.pdf";
        QTest::newRow("blank in the name: encoded once") << "http://127.0.0.1/uploads/ab/my scan.pdf"
                                                         << "http://127.0.0.1/uploads/ab/my%20scan.pdf";
        // The existing %20 must not turn into %2520, while the blank beside it still has to be
        // encoded.
        QTest::newRow("valid escapes stay") << "http://127.0.0.1/a%20b c.pdf"
                                            << "http://127.0.0.1/a%20b%20c.pdf";
        // "%.p" is no escape, as two hex digits would have to follow, so the percent sign itself
        // becomes %25.
        QTest::newRow("stray percent") << "http://127.0.0.1/100%.pdf"
                                       << "http://127.0.0.1/100%25.pdf";
        QTest::newRow("query and fragment keep their roles") << "https://127.0.0.1/f?name=a b#p 2"
                                                             << "https://127.0.0.1/f?name=a%20b#p%202";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no scheme") << "uploads/scan.pdf"
                                   << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The default text form of a QUrl shows %20 as a blank, which would hide the very
        // difference under test.
        QCOMPARE(DocumentAddress::parse(text).toString(QUrl::FullyEncoded), expected);
    }

    void onlyTheServiceHost_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("service host") << "http://127.0.0.1:8080/uploads/a/b.pdf" << true;
        // Scheme and port differ from the base address here, so the host decides as long as the
        // scheme is http or https.
        QTest::newRow("service host, https, other port") << "https://127.0.0.1/uploads/a/b.pdf" << true;
        QTest::newRow("scheme and host in capitals") << "HTTP://127.0.0.1/x" << true;
        QTest::newRow("other host") << "http://example.org/uploads/a/b.pdf" << false;
        // A comparison by prefix would accept this host, so the whole name has to match.
        QTest::newRow("look-alike host") << "http://127.0.0.1.example.org/b.pdf" << false;
        // Everything before the @ is user info; the host of this address is example.org.
        QTest::newRow("user info hiding a host") << "http://127.0.0.1@example.org/b.pdf" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        // The host matches, and the scheme alone leads to the refusal.
        QTest::newRow("ftp") << "ftp://127.0.0.1/b.pdf" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("no host") << "http:///b.pdf" << false;
    }
    void onlyTheServiceHost()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        const QUrl base(QStringLiteral("http://127.0.0.1:8080/api/"));
        QCOMPARE(DocumentAddress::isAllowed(QUrl(address), base), allowed);
        // The configured base address decides by default.
        AppConfig::setApiBaseURLOverride(base.toString());
        QCOMPARE(DocumentAddress::isAllowed(QUrl(address)), allowed);
        // The override is shared by the whole process, so it is taken back before the next test.
        AppConfig::clearOverrides();
    }

    void logLinesKeepTheFoldersOut()
    {
        const QUrl url(QStringLiteral("http://127.0.0.1:8080/uploads/0123456789abcdef/scan.pdf"));
        QCOMPARE(DocumentAddress::forLog(url), QString("http://127.0.0.1:8080/.../scan.pdf"));
        // The address is replaced inside a longer message too, with the rest of the text kept.
        QCOMPARE(DocumentAddress::withoutAddress(
                     QStringLiteral("Error transferring %1 - server replied: Not Found").arg(url.toString()), url),
                 QString("Error transferring http://127.0.0.1:8080/.../scan.pdf - server replied: Not Found"));
        QCOMPARE(DocumentAddress::forLog(QUrl()), QString());
    }

    void kindOf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<int>("kind");
        const QByteArray pdf("%PDF-1.4\n1 0 obj << >> endobj\n%%EOF\n");
        QByteArray png;
        {
            // The inner scope ends the buffer before png is copied into a row. The bytes are a
            // real PNG, so its signature can be recognised.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(Qt::red);
            image.save(&buffer, "PNG");
        }
        using K = DocumentAddress::Kind;
        QTest::newRow("pdf by its header") << pdf << "application/octet-stream" << int(K::pdf);
        QTest::newRow("png whatever the type says") << png << "text/html" << int(K::image);
        // The bytes say nothing here, so the type decides, without regard to capitals or to
        // parameters after the semicolon.
        QTest::newRow("pdf by its type") << QByteArray("garbage") << "application/PDF; x=1" << int(K::pdf);
        QTest::newRow("text") << QByteArray("hello") << "text/plain; charset=utf-8" << int(K::other);
        // A declared type can make a PDF, as above, but it does not make an image: the bytes have
        // to show one.
        QTest::newRow("html is no image") << QByteArray("<html></html>") << "image/png" << int(K::other);
    }
    void kindOf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, contentType);
        QFETCH(int, kind);
        QCOMPARE(int(DocumentAddress::kindOf(bytes, contentType)), kind);
    }
};

QTEST_GUILESS_MAIN(TestDocumentAddress)
#include "tst_documentaddress.moc"
