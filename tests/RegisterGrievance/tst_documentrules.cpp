/*
 * Checks the size, name, scaling and key rules of attached documents directly, copies real files
 * through AttachmentFolder, and sends master-data requests to a local service. One service fixture
 * is created for the whole run and reset before each test, together with the banner history. The
 * overrides of the clock and of reachability are global, so cleanup() removes both after each
 * test. Request tests store the reply in an optional that the callback fills, and poll until it
 * has a value.
 */
#include "Base/BannerPresenter.h"
#include "Base/Clock.h"
#include "Base/Localization.h"
#include "Base/Reachability.h"
#include "RegisterGrievance/Core/AttachmentFolder.h"
#include "RegisterGrievance/Core/DocumentRules.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"
#include "support/DevServiceFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The rules of attached documents, the private folder of their copies, and the owners of
// the master-data lists of the wizard's steps.
class TestDocumentRules : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<DevServiceFixture> service;

    // Gives the permission bits of a path, with the file type masked off: a regular file's 0100600
    // becomes 0600. If the path cannot be examined the result is -1, which matches no expected
    // mode.
    static int mode(const QString& path)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    }

private slots:
    void initTestCase()
    {
        // QtTest runs no test function if this set-up fails, so the tests can count on loaded
        // texts and an existing service.
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        BannerPresenter::clearHistory();
    }
    void cleanup()
    {
        // QtTest calls cleanup() even after a failed check has left the test early, so an override
        // cannot leak into the next test.
        Reachability::setOverride(std::nullopt);
        Clock::setOverride(nullptr);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("passes");
        QTest::newRow("exactly 4 MB") << qint64(4194304) << true;
        // The limit counts whole kilobytes: 4195327 / 1024 is 4096 with the remainder dropped, the
        // same as for exactly 4 MB, and passes. One byte more gives 4097 and fails.
        QTest::newRow("last byte of the last kilobyte") << qint64(4195327) << true;
        QTest::newRow("one kilobyte more") << qint64(4195328) << false;
        QTest::newRow("empty") << qint64(0) << true;
    }
    void sizeLimit()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, passes);
        // A sparse file: the size the file system reports, without writing megabytes.
        QTemporaryDir dir;
        QFile file(dir.filePath("big.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(bytes));
        file.close();
        QCOMPARE(DocumentRules::isWithinSizeLimit(QFileInfo(file.fileName()).size()), passes);
        QCOMPARE(DocumentRules::sizeLimitMessage(), QString("Document should be less than 4.0 MB."));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Zero bytes give an empty text, not "0.00 KB".
        QTest::newRow("nothing") << qint64(0) << "";
        QTest::newRow("1.5 KB") << qint64(1536) << "1.50 KB";
        // The unit is chosen from the byte count before rounding: 1048575 is below 1048576, so it
        // stays in KB, although 1023.999 then rounds to 1024.00.
        QTest::newRow("just under 1 MB") << qint64(1048575) << "1024.00 KB";
        QTest::newRow("1 MB") << qint64(1048576) << "1.00 MB";
        QTest::newRow("3.5 MB") << qint64(3670016) << "3.50 MB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(DocumentRules::sizeText(bytes), text);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        // The split is at the last dot, so earlier dots stay in the title.
        QTest::newRow("dotted") << "report.final.pdf"
                                << "report.final"
                                << "pdf";
        // Without a dot the whole name is the title and the type is empty. The display name must
        // then get no trailing dot.
        QTest::newRow("no dot") << "scan"
                                << "scan"
                                << "";
        QTest::newRow("plain") << "photo.JPG"
                               << "photo"
                               << "JPG";
    }
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, type);
        DocumentModel document;
        DocumentRules::splitFileName(name, &document.title, &document.type);
        QCOMPARE(document.title, title);
        QCOMPARE(document.type, type);
        QCOMPARE(DocumentRules::displayName(document), type.isEmpty() ? title : title + '.' + type);
    }

    void pngScaling_data()
    {
        QTest::addColumn<qint64>("pngBytes");
        QTest::addColumn<int>("width");
        QTest::newRow("2.99 MB stays") << qint64(3135242) << 300;
        // The width starts at 300, so two thirds is 200, and a quarter in the next row is 75. Both
        // agree with 2 divided by the whole megabytes: 2/3 and 2/8.
        QTest::newRow("3 MB: two thirds") << qint64(3 * 1048576) << 200;
        QTest::newRow("8.9 MB: a quarter") << qint64(9332326) << 75;
    }
    void pngScaling()
    {
        QFETCH(qint64, pngBytes);
        QFETCH(int, width);
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The byte count is passed separately from the image, so a tiny picture can stand for a
        // large PNG. The scale follows from that count, not from the picture's own size.
        QCOMPARE(DocumentRules::scaledForUpload(image, pngBytes).width(), width);
    }

    void keysFollowPositionsStoredFilesKeepTheirs()
    {
        QList<DocumentModel> documents(3);
        // A document with this flag set gets no position key, but it still takes up its place: the
        // next one is document[1], not document[0].
        documents[0].isEditModeOpen = true;
        DocumentRules::reindexKeys(documents);
        QCOMPARE(documents[0].key, QString());
        QCOMPARE(documents[1].key, QString("document[1]"));
        QCOMPARE(documents[2].key, QString("document[2]"));
        // The last document moves from index 2 to 1 and must be renumbered to match. With its flag
        // cleared, the first one now gets document[0].
        documents.removeAt(1);
        documents[0].isEditModeOpen = false;
        DocumentRules::reindexKeys(documents);
        QCOMPARE(documents[0].key, QString("document[0]"));
        QCOMPARE(documents[1].key, QString("document[1]"));
    }

    void twoPicksInOneSecondKeepTwoFiles()
    {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(1700000000);
        // The clock stands still, so both copies are made in the same second and the time alone
        // cannot tell their names apart. The moment is captured by value because the override
        // stays set until cleanup().
        Clock::setOverride([moment]() { return moment; });
        QTemporaryDir dir;
        QFile a(dir.filePath("a.pdf")), b(dir.filePath("b.pdf"));
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        a.write("first");
        b.write("second");
        a.close();
        b.close();
        AttachmentFolder folder;
        QString error;
        const QString first = folder.copyIn(a.fileName(), &error);
        const QString second = folder.copyIn(b.fileName(), &error);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(first != second);
        // In the app's own folder, not the shared temporary one (the test's data
        // folder may itself lie under the temporary folder).
        QVERIFY(first.startsWith(AttachmentFolder::rootPath() + u'/'));
        QVERIFY(QFileInfo(first).absolutePath() != QDir(QDir::tempPath()).absolutePath());
        // Reading the second copy back shows that it holds its own bytes and not those of the
        // first.
        QFile copy(second);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("second"));
        // Copied, never moved; readable by the user alone.
        QVERIFY(QFile::exists(a.fileName()) && QFile::exists(b.fileName()));
        QCOMPARE(mode(first), 0600);
        QCOMPARE(mode(folder.path()), 0700);
        QCOMPARE(mode(AttachmentFolder::rootPath()), 0700);

        QList<DocumentModel> documents(1);
        // An empty list gives the title for this frozen moment. Asked again with that title
        // already in the list, imageTitle() must come up with another.
        documents[0].title = DocumentRules::imageTitle({});
        QVERIFY(DocumentRules::imageTitle(documents) != documents[0].title);

        const QString path = folder.path();
        // Clearing removes the folder itself, not just the files in it.
        folder.clear();
        QVERIFY(!QFileInfo::exists(path));
    }

    void unreadableFileGivesAReason()
    {
        AttachmentFolder folder;
        QString error;
        QVERIFY(folder.copyIn(QStringLiteral("/no/such/file.pdf"), &error).isEmpty());
        QVERIFY(!error.trimmed().isEmpty());
        // A failed first copy must leave the owner without a folder, which shows as an empty path.
        QVERIFY(folder.path().isEmpty());
    }

    void ownersSendPlainParameters()
    {
        std::optional<MasterDataReply> got;
        MasterDataListCall pincodes(MasterDataLists::pincodes);
        pincodes.fetch({"27", "490"}, this, [&](const MasterDataReply& r) { got = r; });
        QTRY_VERIFY(got);
        QVERIFY(got->response && got->response->list.size() == 4);
        // The filter values are matched to field names by position: "27" becomes stateid and "490"
        // districtid, with the language added. The whole body is compared, so an extra field would
        // fail too.
        const nlohmann::json sent = {{"language", "default"}, {"stateid", "27"}, {"districtid", "490"}};
        QCOMPARE(service->lastRequest("get-pincode")->json, sent);
        // Without this reset the next wait would pass at once on the pincode reply.
        got.reset();
        MasterDataListCall stations(MasterDataLists::policeStations);
        stations.fetch({"27", "490"}, this, [&](const MasterDataReply& r) { got = r; });
        QTRY_VERIFY(got);
        // Only two values were given, so the third filter, talukaid, is still sent, as an empty
        // string.
        QCOMPARE(service->plainField("get-nearest-police-station", "talukaid"), QString(""));
    }

    // Every list the steps load, with a filter the local service knows.
    static void addLists()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("categories") << "get-victim-category" << QStringList() << QStringList();
        QTest::newRow("nationalities") << "get-nationality" << QStringList() << QStringList();
        QTest::newRow("documents") << "get-document-list" << QStringList() << QStringList();
        QTest::newRow("states") << "get-states" << QStringList() << QStringList();
        // Lists that depend on an earlier choice get two different filters, like a user who
        // changes the state. The others take none, so both their requests are alike.
        QTest::newRow("districts") << "get-districts" << QStringList{"29"} << QStringList{"27"};
        QTest::newRow("talukas") << "get-talukas" << QStringList{"572"} << QStringList{"490"};
        QTest::newRow("pincodes") << "get-pincode" << QStringList{"29", "572"} << QStringList{"27", "490"};
        QTest::newRow("police stations") << "get-nearest-police-station" << QStringList{"29", "572"}
                                         << QStringList{"27", "490"};
        QTest::newRow("natures of grievance") << "get-natureof-grivience" << QStringList() << QStringList();
    }
    static const MasterDataList& listAt(const QString& endpoint)
    {
        static const QList<const MasterDataList*> all{
            &MasterDataLists::victimCategory, &MasterDataLists::nationality,    &MasterDataLists::documents,
            &MasterDataLists::states,         &MasterDataLists::districts,      &MasterDataLists::talukas,
            &MasterDataLists::pincodes,       &MasterDataLists::policeStations, &MasterDataLists::natureOfGrievance};
        for (const MasterDataList* list : all)
            if (endpoint == QLatin1String(list->endpoint))
                return *list;
        // qFatal() ends the program, so no return has to follow. A mistyped endpoint in a data row
        // stops here with its name.
        qFatal("no list %s", qPrintable(endpoint));
    }

    void aLaterRequestSupersedesAnEarlierOne_data() { addLists(); }
    void aLaterRequestSupersedesAnEarlierOne()
    {
        QFETCH(QString, endpoint);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        // The earlier request answers last, as a slow reply for an earlier choice would.
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 600;
        // Just one request is held back for 600 ms. The second one is answered at once and so
        // overtakes it.
        slow.times = 1;
        service->setFailure(endpoint, slow);
        MasterDataListCall owner(listAt(endpoint));
        std::optional<MasterDataReply> earlier;
        std::optional<MasterDataReply> later;
        // Both callbacks run. The overtaken request is still reported, but with superseded set, so
        // the caller can tell that its reply is out of date.
        owner.fetch(first, this, [&](const MasterDataReply& r) { earlier = r; });
        owner.fetch(second, this, [&](const MasterDataReply& r) { later = r; });
        QTRY_VERIFY_WITH_TIMEOUT(earlier && later, 5000);
        QVERIFY(later->result.ok && later->response && !later->superseded);
        QVERIFY(earlier->superseded);
        // An owner of another list of the same endpoint is not superseded by it.
        MasterDataListCall other(listAt(endpoint));
        std::optional<MasterDataReply> alone;
        // Leaves a request of the first owner in flight while the other one asks, since
        // superseding counts per owner and not per endpoint. Its reply is not waited for, so the
        // callback touches no local variable.
        owner.fetch(second, this, [](const MasterDataReply&) {});
        other.fetch(second, this, [&](const MasterDataReply& r) { alone = r; });
        QTRY_VERIFY(alone);
        QVERIFY(!alone->superseded);
    }

    void failuresReportTheirText_data()
    {
        QTest::addColumn<QString>("endpoint");
        // The failure kind travels as an int, which QtTest can store without a meta-type
        // declaration, and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // Status 200 with a false result flag is a refusal inside a successful HTTP reply. The 503
        // row fails at the HTTP level. Both must deliver the service's text.
        QTest::newRow("states refused") << "get-states" << int(devservice::FailureKind::ResultFlagFalse) << 200
                                        << "No states";
        QTest::newRow("police stations down")
            << "get-nearest-police-station" << int(devservice::FailureKind::Status) << 503 << "Busy";
        QTest::newRow("categories refused")
            << "get-victim-category" << int(devservice::FailureKind::ResultFlagFalse) << 200 << "No categories";
    }
    void failuresReportTheirText()
    {
        QFETCH(QString, endpoint);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, text);
        service->fail(endpoint, devservice::FailureKind(kind), status, text);
        MasterDataListCall owner(listAt(endpoint));
        std::optional<MasterDataReply> got;
        // The same two values go to every list here, including those that take no filter in the
        // rows of addLists().
        owner.fetch({"27", "490"}, this, [&](const MasterDataReply& r) { got = r; });
        QTRY_VERIFY(got);
        QVERIFY(!got->response && !got->result.ok && !got->result.offline);
        QCOMPARE(got->result.failureText, text);
        Reachability::setOverride(false);
        got.reset();
        owner.fetch({"27", "490"}, this, [&](const MasterDataReply& r) { got = r; });
        // Offline, the callback has already run when fetch() returns, so this checks directly
        // instead of polling. The reset before it makes sure that the reply is a new one.
        QVERIFY(got && got->result.offline && !got->response);
        QCOMPARE(got->result.failureText, QString("Internet Issue"));
        // Telling the user is the screen's part.
        QVERIFY(BannerPresenter::history().isEmpty());
    }
};

QTEST_MAIN(TestDocumentRules)
#include "tst_documentrules.moc"
