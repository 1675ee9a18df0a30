/*
 * Drives the file browser in a live window, with real mouse clicks and key presses, and checks the
 * rows, titles, alerts and files on disk that result. Before a test runs, init() empties the state
 * shared across the process and builds a phone window with a bare host screen. A typical test then
 * fills a temporary folder, presents a browser over it with open() and finds its rows by display
 * name. Alerts and save dialogs take their answers from a queue, so an answer has to be set before
 * the step that asks for it. cleanup() tears the window down again, so screens do not carry over.
 */
#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "FileFixture.h"
#include "Files/Core/FileInfoText.h"
#include "Files/Core/FileParser.h"
#include "Files/Core/PreviewText.h"
#include "Files/DocumentBrowser.h"
#include "Files/FileInfoViewController.h"
#include "Files/FileListViewController.h"
#include "Files/FilePreviewController.h"
#include "Files/PreviewContainerViewController.h"
#include "Files/PreviewManager.h"
#include "Files/SectionIndexView.h"
#include "Files/WebPreviewViewController.h"
#include "Platform/AlertPresenter.h"
#include "Platform/BarBackButton.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationItem.h"
#include "Platform/PopoverPresentation.h"
#include "Platform/SaveFileDialog.h"
#include "Screenshot.h"
#include "UI/UICustomNavigationController.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using ScreenTest::child;

namespace {

// Draws one page with a caption and a coloured bar, enough for the previewer to show something.
// The painter is declared after the writer and so is destroyed first, which finishes the page
// while the writer still exists.
void writePdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle("Sample");
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(28);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, "Grievance receipt");
    painter.fillRect(QRect(writer.width() / 8, writer.height() / 3, writer.width() * 3 / 4, writer.height() / 6),
                     QColor(0x2E, 0x6F, 0xD8));
}

void writeImage(const QString& path)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(0xF5, 0xBE, 0x58));
    QPainter painter(&image);
    painter.setBrush(QColor(0x2E, 0x6F, 0xD8));
    painter.drawEllipse(QPoint(300, 200), 150, 150);
    // Ends the drawing and releases the image before it is read for saving, instead of at the end
    // of the scope.
    painter.end();
    image.save(path, "PNG");
}

// Reads the rows from the view's own model, so the section letters come out between the items, in
// the order shown: "A", "apple.txt", "Archive", "B" and so on.
QStringList rowTexts(FileListViewController* list)
{
    QStringList out;
    QAbstractItemModel* model = child<QListView>(list, "tableView")->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out.append(model->index(i, 0).data().toString());
    return out;
}

} // namespace

// Holds one environment for the whole run and one window per test or data row. The static helpers
// below turn a file name into the places where the list keeps it: section and row, view row, and
// point on the screen.
class TestFileBrowser : public QObject {
    Q_OBJECT
private:
    // Made once in initTestCase and kept for all tests; makeWindow sets the device profile through
    // it.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Window> window;
    // A plain pointer to the window's root screen, on which browsers are presented. It is valid
    // only as long as the window, so cleanup() clears it and makeWindow replaces it.
    ViewController* host = nullptr;
    // What the didSelectFile callbacks received. Only tests that install such a callback fill it,
    // and init() empties it for every data row.
    QList<BrowserFile> picked;

    // A button of the screen's bar, alone or in a group there: shown, it sits in the navigation
    // bar, not under the screen.
    static QToolButton* barButton(ViewController* screen, const char* name)
    {
        const QString objectName = QString::fromLatin1(name);
        // Each side of the bar holds either the button itself or a widget grouping several, so
        // both forms are tried. Null means that neither side has the button, which
        // cancelButtonVariants relies on.
        for (QWidget* item : {screen->navigationItem()->leftWidget(), screen->navigationItem()->rightWidget()}) {
            if (item && item->objectName() == objectName)
                return qobject_cast<QToolButton*>(item);
            if (auto* inGroup = item ? item->findChild<QToolButton*>(objectName) : nullptr)
                return inGroup;
        }
        return nullptr;
    }

    // Builds the window for a device and puts an empty host screen in it. Calling it again inside
    // a test, as tabletPictures does, replaces the phone window made by init().
    void makeWindow(DeviceProfile profile)
    {
        // The old window goes before the profile changes, and the new one is built after, so no
        // window lives through a change of device.
        window.reset();
        env->setDeviceProfile(profile);
        window = std::make_unique<Window>();
        host = new ViewController;
        window->setRootViewController(new UICustomNavigationController(host));
        window->makeKeyAndVisible();
    }
    // Presents the browser without animation and returns once its list is on the screen. Callbacks
    // are best installed before this call, as the tests here do.
    DocumentBrowser* open(DocumentBrowser* browser)
    {
        host->present(browser, false);
        // QTRY_VERIFY leaves its function with a bare return, which does not compile in one that
        // returns a pointer; the lambda takes that return. After a timeout the failure is
        // recorded, but open() still goes on and returns the browser.
        [&] { QTRY_VERIFY(browser->fileList && browser->fileList->isVisible()); }();
        QCoreApplication::processEvents();
        return browser;
    }
    // Opens the fixture's folder with the usual settings: the system Cancel button, the title
    // "Files" and the empty text "No files yet". Tests on an empty list compare with that last
    // text.
    DocumentBrowser* open(const FileFixture& fx, bool allowEditing = true)
    {
        return open(new DocumentBrowser(fx.url(), allowEditing, true, QString(), "Files", "No files yet"));
    }
    // Null when the top screen is not a list, for example when a preview has been pushed.
    static FileListViewController* top(DocumentBrowser* browser)
    {
        return qobject_cast<FileListViewController*>(browser->topViewController());
    }
    // Finds an item by its exact display name and gives its section and its row within that
    // section, not counting the header. The answer is {-1, -1} if no item has the name. Deleting
    // an item regroups the list, so tests ask again instead of keeping a path.
    static IndexPath pathOf(FileListViewController* list, const QString& name)
    {
        for (int s = 0; s < list->sections.size(); ++s)
            for (int r = 0; r < list->sections.at(s).size(); ++r)
                if (list->sections.at(s).at(r).displayName() == name)
                    return {s, r};
        return {-1, -1};
    }
    // Clicks the middle of the named item's row. A failed check returns from this helper only: the
    // failure is recorded, but the calling test continues.
    static void tap(FileListViewController* list, const QString& name)
    {
        // The view counts header rows, the sections do not. With the files of fillSample,
        // "Documents" is at section 3, row 0, but it is row 8 of the view: four headers and four
        // items come before it.
        const int row = list->viewRow(pathOf(list, name));
        QVERIFY2(row >= 0, qPrintable(name));
        const QModelIndex index = child<QListView>(list, "tableView")->model()->index(row, 0);
        // A row outside the visible part has a rectangle outside the viewport, so a click at its
        // centre would miss without this scroll.
        child<QListView>(list, "tableView")->scrollTo(index);
        QTest::mouseClick(child<QListView>(list, "tableView")->viewport(), Qt::LeftButton, {},
                          child<QListView>(list, "tableView")->visualRect(index).center());
    }
    void picture(const QString& name)
    {
        // Two rounds, as handling the first events can queue more, such as a repaint after a
        // layout.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Screenshot::save(window.get(), name);
    }
    // Twelve items at the top level: ten files and the folders "Documents" and "Archive". The
    // names mix upper and lower case, an accented first letter and a leading digit, to exercise
    // sorting and grouping. Tests count on these numbers, so a new name here changes the expected
    // rows in several of them.
    static void fillSample(const FileFixture& fx)
    {
        for (const char* name : {"apple.txt", "Budget.pdf", "contract.PDF", "Évaluation.txt", "notes.json", "photo.png",
                                 "receipt.jpg", "Settings.plist", "zeta.zip", "2024 summary.txt"})
            fx.file(name, "sample");
        // The fixture creates missing parent folders, so this line also makes "Documents", and the
        // next one "Scans" inside it.
        fx.file("Documents/letter.txt", "Dear sir");
        fx.file("Documents/Scans/page1.png", "");
        fx.folder("Archive");
    }

private slots:
    void initTestCase()
    {
        // The browser stores nothing: the credential store is left as it is.
        env = std::make_unique<TestEnvironment>(QString());
        // The information popover's expected text is built from this name.
        QCoreApplication::setApplicationName("Grievance");
    }
    void cleanupTestCase() { env.reset(); }
    // Runs before each test and each data row. The parser, the alerts and the save dialog keep
    // their state for the whole process, so what one test leaves there would reach the next.
    void init()
    {
        // emptyFolderShowsItsTextAndTheInformation excludes PDF files; if that stayed set, later
        // tests would not find theirs in the list.
        FileParser::shared()._excludesFileExtensions.clear();
        FileParser::shared().excludesFilepaths.reset();
        // An answer can be left unused: sizeLimitOnTap queues "Ok" even for the sizes that raise
        // no alert.
        AlertPresenter::clearAnswers();
        AlertPresenter::clearRecords();
        SaveFileDialog::clearAnswers();
        picked.clear();
        makeWindow(DeviceProfile::phone);
    }
    void cleanup()
    {
        window.reset();
        host = nullptr;
        // Destroys now whatever was handed to deleteLater during the test, so that it does not
        // linger into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A browser made without arguments opens the app's Documents folder, which must exist by then,
    // with editing allowed. Its bar is white, so the title, the tint and the Cancel button must
    // each be some other colour to be seen.
    void defaultBrowserOpensTheDocumentsFolderWithAReadableBar()
    {
        auto* browser = open(new DocumentBrowser);
        FileListViewController* list = browser->fileList;
        QCOMPARE(list->initialPath, std::optional(FileParser::documentsDirectory()));
        QVERIFY(QFileInfo(FileParser::documentsDirectory().toLocalFile()).isDir());
        QCOMPARE(list->title(), QString("Documents"));
        QVERIFY(list->allowEditing);
        NavigationBar* bar = browser->navigationBar();
        QCOMPARE(bar->backgroundColor(), QColor(Qt::white));
        QVERIFY(bar->titleLabel()->palette().color(QPalette::WindowText) != QColor(Qt::white));
        QVERIFY(bar->tintColor() != QColor(Qt::white));
        QVERIFY(!barButton(list, "btnCancel")->styleSheet().contains("#ffffff"));
    }

    // The counterpart of the default bar: on a dark colour given by the caller the title is white.
    // The given title also has to reach both the browser and its first list.
    void darkBarKeepsWhiteTitles()
    {
        FileFixture fx;
        fx.file("a.txt");
        auto* browser = open(new DocumentBrowser(fx.url(), false, true, {}, "Files", {}, QColor(0x1F, 0x3A, 0x93)));
        QCOMPARE(browser->navigationBar()->backgroundColor(), QColor(0x1F, 0x3A, 0x93));
        QCOMPARE(browser->navigationBar()->titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(browser->fileList->title(), QString("Files"));
        QCOMPARE(browser->title(), QString("Files"));
    }

    // The flag asks for the system button and the title for one with its own text. A title wins
    // whatever the flag says, and with neither there is no button, which the last row marks by an
    // empty expected text.
    void cancelButtonVariants_data()
    {
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<QString>("cancelTitle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("system Cancel") << true << QString() << "Cancel";
        QTest::newRow("titled replaces it") << true << "Done"
                                            << "Done";
        QTest::newRow("titled without the system one") << false << "Close"
                                                       << "Close";
        QTest::newRow("none") << false << QString() << QString();
    }
    void cancelButtonVariants()
    {
        QFETCH(bool, showCancel);
        QFETCH(QString, cancelTitle);
        QFETCH(QString, shown);
        FileFixture fx;
        fx.file("a.txt");
        auto* browser = open(new DocumentBrowser(fx.url(), true, showCancel, cancelTitle));
        QToolButton* button = barButton(browser->fileList, "btnCancel");
        if (shown.isEmpty()) {
            QVERIFY(!button);
            return;
        }
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), shown);
        QTest::mouseClick(button, Qt::LeftButton);
        // Waited for, since the screen may take a moment to go away.
        QTRY_VERIFY(!host->presentedViewController());
    }

    void listsSectionsWithHeadersOnlyWhereThereAreItems()
    {
        FileFixture fx;
        fillSample(fx);
        // Must not turn up in the rows expected below.
        fx.file(".hidden.txt");
        auto* browser = open(fx);
        FileListViewController* list = browser->fileList;
        // One section for each letter from A to Z and one for "#", including those without items.
        QCOMPARE(list->sections.size(), 27);
        // Twelve items under eleven headers. Files and folders are sorted together without regard
        // to case, "Évaluation.txt" goes under "E", and the name starting with a digit goes under
        // "#", after "Z".
        QCOMPARE(
            rowTexts(list),
            (QStringList{"A",           "apple.txt", "Archive",        "B", "Budget.pdf", "C", "contract.PDF",    "D",
                         "Documents",   "E",         "Évaluation.txt", "N", "notes.json", "P", "photo.png",       "R",
                         "receipt.jpg", "S",         "Settings.plist", "Z", "zeta.zip",   "#", "2024 summary.txt"}));
        // The strip shows all 27 titles, although the table has headers for only eleven.
        QCOMPARE(child<SectionIndexView>(list, "sectionIndex")->titles().size(), 27);
        QVERIFY(child<SectionIndexView>(list, "sectionIndex")->isVisible());
        QVERIFY(!child<QLabel>(list, "lblNoFileFound")->isVisible());
        picture("filebrowser_list_phone");
    }

    void indexStripScrollsToASection()
    {
        FileFixture fx;
        // Three files per letter leave 28 rows from "T" on: seven letters, each with a header and
        // three files. With too few, the list would reach its end before the "T" header got to the
        // top.
        for (char c = 'a'; c <= 'z'; ++c)
            for (int i = 0; i < 3; ++i)
                fx.file(QString("%1 file %2.txt").arg(QChar(c)).arg(i));
        auto* browser = open(fx);
        FileListViewController* list = browser->fileList;
        SectionIndexView* strip = child<SectionIndexView>(list, "sectionIndex");
        const double step = double(strip->height()) / 27.0;
        const int titlesTop = (strip->height() - std::min(strip->height(), 27 * 15)) / 2;
        // Title 19, counted from 0 at "A", is "T", and the extra half step aims at its middle, so
        // that rounding to whole pixels cannot land on a neighbour. In a strip 270 pixels high the
        // step is 10 and the titles start at 0, which gives y = 195.
        const QPoint onT(strip->width() / 2, titlesTop + int(step * 19.5));
        QCOMPARE(strip->indexAt(onT), 19);
        QTest::mouseClick(strip, Qt::LeftButton, {}, onT);
        // A point just inside the top edge of the viewport gives the row that was scrolled there,
        // which must be the header and not the first file.
        const QModelIndex first = child<QListView>(list, "tableView")->indexAt(QPoint(10, 2));
        QCOMPARE(first.data().toString(), QString("T"));
        // "#" has no items: the list goes to its end.
        list->scrollToSectionIndex(26);
        QCOMPARE(child<QListView>(list, "tableView")->verticalScrollBar()->value(),
                 child<QListView>(list, "tableView")->verticalScrollBar()->maximum());
    }

    // A pushed list has to take over everything its parent was given: editing, empty text, Close
    // button, bar colour and the callback. Only the title changes, to the folder's own name.
    void aSubfolderKeepsTheSettingsOfItsList()
    {
        FileFixture fx;
        fillSample(fx);
        auto* browser =
            new DocumentBrowser(fx.url(), true, false, "Close", "Files", "Nothing here", QColor(0x1F, 0x3A, 0x93));
        browser->setDidSelectFile([this](const BrowserFile& f) { picked.append(f); });
        open(browser);
        tap(browser->fileList, "Documents");
        QTRY_COMPARE(browser->viewControllers().size(), 2);
        FileListViewController* sub = top(browser);
        QTRY_VERIFY(sub->isVisible());
        QCOMPARE(sub->title(), QString("Documents"));
        QCOMPARE(rowTexts(sub), (QStringList{"L", "letter.txt", "S", "Scans"}));
        QVERIFY(sub->allowEditing);
        QCOMPARE(sub->strNoFileFound, QString("Nothing here"));
        QCOMPARE(sub->cancelButtonTitle, QString("Close"));
        QCOMPARE(sub->navigationBarColor, QColor(0x1F, 0x3A, 0x93));
        // The root stays the folder the browser was opened on, not the subfolder now shown.
        QCOMPARE(sub->rootFolder, fx.dir.path());
        QCOMPARE(browser->navigationBar()->backgroundColor(), QColor(0x1F, 0x3A, 0x93));
        // Its way back stays, with the information and Close buttons beside the title.
        QTRY_VERIFY(browser->navigationBar()->backButton()->isVisible());
        QVERIFY(barButton(sub, "btnInfo")->isVisible());
        QCOMPARE(barButton(sub, "btnCancel")->text(), QString("Close"));
        QVERIFY(barButton(sub, "btnCancel")->isVisible());
        picture("filebrowser_subfolder_phone");
        tap(sub, "letter.txt");
        // Exactly one: tapping the folder opened it and did not hand it to the callback.
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().displayName(), QString("letter.txt"));
        // With a callback the file is handed over and no preview is pushed, so there are still
        // just the two lists.
        QCOMPARE(browser->viewControllers().size(), 2);
    }

    // The limit is 5 × 1024 × 1024 = 5,242,880 bytes and is itself allowed; one byte more brings
    // the alert instead of the callback.
    void sizeLimitOnTap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("handed");
        QTest::newRow("4,500,000") << qint64(4'500'000) << true;
        QTest::newRow("exactly 5 MB") << qint64(5'242'880) << true;
        QTest::newRow("one byte over") << qint64(5'242'881) << false;
    }
    void sizeLimitOnTap()
    {
        QFETCH(qint64, size);
        QFETCH(bool, handed);
        FileFixture fx;
        // Gives the file its length without writing megabytes for every row.
        fx.sparse("scan.pdf", size);
        auto* browser = new DocumentBrowser(fx.url());
        browser->setDidSelectFile([this](const BrowserFile& f) { picked.append(f); });
        open(browser);
        AlertPresenter::setNextAnswer("Ok");
        tap(browser->fileList, "scan.pdf");
        QCOMPARE(picked.size(), handed ? 1 : 0);
        QCOMPARE(AlertPresenter::presentedAlerts().size(), handed ? 0 : 1);
        if (!handed) {
            const AlertPresenter::Record& alert = AlertPresenter::presentedAlerts().first();
            QCOMPARE(alert.title, QString("Alert"));
            QCOMPARE(alert.message, QString("File is greater than 5.0 MB"));
            QCOMPARE(alert.actionTitles, QStringList{"Ok"});
        }
        // Whether handed over or refused, the file opens no screen.
        QCOMPARE(browser->viewControllers().size(), 1);
    }

    // A file of unknown size is neither handed over nor reported as too big. The file has to be
    // removed before the new record is made, or the record could still find a size.
    void aFileWhoseSizeIsGoneDoesNothing()
    {
        FileFixture fx;
        fx.file("a.pdf");
        auto* browser = new DocumentBrowser(fx.url());
        browser->setDidSelectFile([this](const BrowserFile& f) { picked.append(f); });
        open(browser);
        QVERIFY(QFile::remove(fx.path("a.pdf")));
        // The listing read the size; a record made afresh has none.
        browser->fileList->files = {BrowserFile(fx.url("a.pdf"))};
        // Rebuilds the sections from the replaced list, so that tap() finds the new record and not
        // the one from the first listing.
        browser->fileList->groupFilesIntoSections();
        tap(browser->fileList, "a.pdf");
        QVERIFY(picked.isEmpty());
        QVERIFY(AlertPresenter::presentedAlerts().isEmpty());
    }

    // Lower-case "json" and "plist" open in the web preview, tapped or peeked. The match depends
    // on case: "LOUD.JSON" is treated as plain text. Other files open in the previewer directly
    // when tapped and inside a container when peeked. An archive, or a JSON file over the text
    // limit, still gets a previewer, but one that shows no content.
    void previewChoicePerTypeAndEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromNavigation");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<PreviewKind>("kind");
        QTest::newRow("json tapped") << "notes.json" << true << "WebPreviewViewController"
                                     << PreviewKind::propertyListText;
        QTest::newRow("json peeked") << "notes.json" << false << "WebPreviewViewController"
                                     << PreviewKind::propertyListText;
        QTest::newRow("plist") << "Settings.plist" << true << "WebPreviewViewController"
                               << PreviewKind::propertyListText;
        QTest::newRow("JSON tapped") << "LOUD.JSON" << true << "FilePreviewController" << PreviewKind::text;
        QTest::newRow("PLIST peeked") << "LOUD.PLIST" << false << "PreviewContainerViewController" << PreviewKind::text;
        QTest::newRow("pdf tapped") << "receipt.pdf" << true << "FilePreviewController" << PreviewKind::pdf;
        QTest::newRow("pdf peeked") << "receipt.pdf" << false << "PreviewContainerViewController" << PreviewKind::pdf;
        QTest::newRow("image") << "photo.png" << true << "FilePreviewController" << PreviewKind::image;
        QTest::newRow("text") << "letter.txt" << true << "FilePreviewController" << PreviewKind::text;
        QTest::newRow("zip") << "bundle.zip" << true << "FilePreviewController" << PreviewKind::none;
        QTest::newRow("big json") << "huge.json" << true << "FilePreviewController" << PreviewKind::none;
    }
    void previewChoicePerTypeAndEntry()
    {
        QFETCH(QString, name);
        QFETCH(bool, fromNavigation);
        QFETCH(QString, screen);
        QFETCH(PreviewKind, kind);
        FileFixture fx;
        fx.file("notes.json", "{\"a\":1}");
        fx.file("Settings.plist", "<plist><dict><key>a</key><string>b</string></dict></plist>");
        fx.file("LOUD.JSON", "{\"a\":1}");
        fx.file("LOUD.PLIST", "<plist><dict/></plist>");
        writePdf(fx.path("receipt.pdf"));
        writeImage(fx.path("photo.png"));
        fx.file("letter.txt", "Dear sir");
        // The length is given because the bytes include zeros; read as a C string, the data would
        // end after four bytes.
        fx.file("bundle.zip", QByteArray("PK\x03\x04\0\0\0", 7));
        // One byte over the limit is the smallest size that must fall back to no text.
        fx.sparse("huge.json", PreviewText::maxTextBytes + 1);

        // No window or navigation takes the screen here, so the test owns it. The manager is
        // declared first and therefore outlives it.
        PreviewManager manager;
        std::unique_ptr<ViewController> answer(
            manager.previewViewController(BrowserFile(fx.url(name)), fromNavigation));
        QCOMPARE(QString(answer->metaObject()->className()), screen);
        // The screen is never shown, so it gets its size and its view by hand.
        answer->resize(375, 700);
        answer->loadViewIfNeeded();
        // Web screens are checked by title and HTML and end here; the kind column matters only to
        // the rows that go on below.
        if (auto* web = qobject_cast<WebPreviewViewController*>(answer.get())) {
            QCOMPARE(web->title(), name);
            QVERIFY(web->loadedHtml().startsWith("<html>"));
            return;
        }
        FilePreviewController* previewer = qobject_cast<FilePreviewController*>(answer.get());
        // A peeked file's previewer sits inside a container: it must be a child of the container
        // as a controller, and of its containerView as a widget. Its own view is then loaded
        // separately.
        if (auto* container = qobject_cast<PreviewContainerViewController*>(answer.get())) {
            previewer = container->quickLookPreviewController;
            QCOMPARE(previewer->parentViewController(), container);
            QCOMPARE(previewer->parentWidget(), child<QWidget>(container, "containerView"));
            previewer->loadViewIfNeeded();
        }
        QVERIFY(previewer);
        QCOMPARE(previewer->shownKind(), kind);
        QCOMPARE(previewer->shownPath(), fx.path(name));
        QCOMPARE(manager.filePath, std::optional(fx.url(name)));
    }

    // Without a callback a tap pushes a preview on the browser's own navigation, so each preview
    // is popped before the next tap to bring the list back.
    void tappingAFileWithoutCallbackPushesItsPreview()
    {
        FileFixture fx;
        // The value holds markup and an escaped slash. The page must show the tags as text, not
        // apply them, and "a\/b" must read "a/b".
        fx.file("notes.json", "{\"title\":\"<b>bold</b> & co\",\"path\":\"a\\/b\"}");
        writePdf(fx.path("receipt.pdf"));
        writeImage(fx.path("photo.png"));
        auto* browser = open(fx);
        tap(browser->fileList, "notes.json");
        QTRY_COMPARE(browser->viewControllers().size(), 2);
        auto* web = qobject_cast<WebPreviewViewController*>(browser->topViewController());
        QVERIFY(web);
        QTRY_VERIFY(web->isVisible());
        QVERIFY(child<QTextBrowser>(web, "webView")->toHtml().contains("&lt;b&gt;bold&lt;/b&gt;"));
        QVERIFY(child<QTextBrowser>(web, "webView")->toPlainText().contains("\"title\" : \"<b>bold</b> & co\""));
        QVERIFY(child<QTextBrowser>(web, "webView")->toPlainText().contains("\"path\" : \"a/b\""));
        QVERIFY(barButton(web, "btnShare") && barButton(web, "btnShare")->isVisible());
        picture("filebrowser_json_phone");
        browser->pop(false);

        tap(browser->fileList, "receipt.pdf");
        QTRY_COMPARE(browser->viewControllers().size(), 2);
        auto* pdf = qobject_cast<FilePreviewController*>(browser->topViewController());
        QVERIFY(pdf);
        QCOMPARE(pdf->shownKind(), PreviewKind::pdf);
        QTest::qWait(300); // the pages render off the main thread
        picture("filebrowser_pdf_phone");
        browser->pop(false);

        tap(browser->fileList, "photo.png");
        QTRY_COMPARE(browser->viewControllers().size(), 2);
        auto* image = qobject_cast<FilePreviewController*>(browser->topViewController());
        QCOMPARE(image->shownKind(), PreviewKind::image);
        QCOMPARE(image->title(), QString("photo.png"));
        picture("filebrowser_image_phone");
    }

    // Sharing asks once for a destination, suggesting the file's own name, and writes a copy with
    // the same bytes. A second round without a file name must end without an alert.
    void shareSavesACopyWhereTheUserChooses()
    {
        FileFixture fx;
        FileFixture target;
        fx.file("notes.json", "{\"a\":1}");
        PreviewManager manager;
        std::unique_ptr<ViewController> screen(manager.previewViewController(BrowserFile(fx.url("notes.json")), true));
        auto* web = qobject_cast<WebPreviewViewController*>(screen.get());
        web->loadViewIfNeeded();
        SaveFileDialog::setNextFileName(target.path("copy.json"));
        QTest::mouseClick(barButton(web, "btnShare"), Qt::LeftButton);
        QCOMPARE(SaveFileDialog::askedFor().size(), 1);
        QVERIFY(SaveFileDialog::askedFor().first().endsWith("/notes.json"));
        QFile copy(target.path("copy.json"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("{\"a\":1}"));
        SaveFileDialog::setNextFileName(QString());
        web->shareFile();
        QVERIFY(AlertPresenter::presentedAlerts().isEmpty());
    }

    void deleteKeyRemovesAFileWhenEditingIsAllowed_data()
    {
        QTest::addColumn<bool>("allowEditing");
        QTest::newRow("editing") << true;
        QTest::newRow("read only") << false;
    }
    void deleteKeyRemovesAFileWhenEditingIsAllowed()
    {
        QFETCH(bool, allowEditing);
        FileFixture fx;
        fx.file("a.txt");
        fx.file("b.txt");
        auto* browser = open(fx, allowEditing);
        FileListViewController* list = browser->fileList;
        const int row = list->viewRow(pathOf(list, "a.txt"));
        child<QListView>(list, "tableView")
            ->setCurrentIndex(child<QListView>(list, "tableView")->model()->index(row, 0));
        // The key goes to the table's current row, so the row is selected and the table focused
        // first, as after a user's click.
        child<QListView>(list, "tableView")->setFocus();
        QTest::keyClick(child<QListView>(list, "tableView"), Qt::Key_Delete);
        // The file must be gone from both the disk and the list when editing is allowed, and still
        // be in both when it is not; the neighbouring file stays either way.
        QCOMPARE(QFileInfo::exists(fx.path("a.txt")), !allowEditing);
        QCOMPARE(rowTexts(list).contains("a.txt"), !allowEditing);
        QVERIFY(QFileInfo::exists(fx.path("b.txt")));
    }

    // Deleting a folder asks first: "Cancel" leaves the whole tree, "Delete" removes it with its
    // contents. The plain file at the end is deleted with no answer queued.
    void aFolderGoesOnlyOnceConfirmed()
    {
        FileFixture fx;
        fx.file("Reports/2024/q1.txt");
        fx.file("z.txt");
        auto* browser = open(fx);
        FileListViewController* list = browser->fileList;
        AlertPresenter::setNextAnswer("Cancel");
        list->deleteRow(pathOf(list, "Reports"));
        QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
        QCOMPARE(AlertPresenter::presentedAlerts().first().actionTitles, (QStringList{"Cancel", "Delete"}));
        QVERIFY(QFileInfo::exists(fx.path("Reports/2024/q1.txt")));
        AlertPresenter::setNextAnswer("Delete");
        list->deleteRow(pathOf(list, "Reports"));
        QVERIFY(!QFileInfo::exists(fx.path("Reports")));
        QCOMPARE(rowTexts(list), (QStringList{"Z", "z.txt"}));
        // The last item gone: the empty text in the middle, no table.
        list->deleteRow(pathOf(list, "z.txt"));
        QVERIFY(!child<QListView>(list, "tableView")->isVisible());
        QVERIFY(child<QLabel>(list, "lblNoFileFound")->isVisible());
        QCOMPARE(child<QLabel>(list, "lblNoFileFound")->text(), QString("No files yet"));
    }

    void deletingInsideALinkedFolderIsRefused()
    {
        FileFixture fx;
        FileFixture outside;
        outside.file("precious.txt");
        // The link stands inside the browsed folder but leads out of it, so a deletion beyond it
        // would hit files outside the root.
        QVERIFY(QFile::link(outside.dir.path(), fx.path("Elsewhere")));
        auto* browser = open(fx);
        tap(browser->fileList, "Elsewhere");
        QTRY_COMPARE(browser->viewControllers().size(), 2);
        FileListViewController* sub = top(browser);
        QTRY_VERIFY(sub->isVisible());
        AlertPresenter::setNextAnswer("Ok");
        // The refusal shows one alert, answered by the "Ok" queued above, and leaves the file
        // alone.
        sub->deleteRow(pathOf(sub, "precious.txt"));
        QVERIFY(QFileInfo::exists(outside.path("precious.txt")));
        QCOMPARE(AlertPresenter::presentedAlerts().size(), 1);
        browser->pop(false);
        // The link itself goes without a question, and its target stays.
        browser->fileList->deleteRow(pathOf(browser->fileList, "Elsewhere"));
        // isSymLink() looks at the link itself, whereas exists() follows a link to its target.
        QVERIFY(!QFileInfo(fx.path("Elsewhere")).isSymLink());
        QVERIFY(QFileInfo::exists(outside.path("precious.txt")));
    }

    void emptyFolderShowsItsTextAndTheInformation()
    {
        FileFixture fx;
        fx.file("only.pdf");
        // The folder does hold a file, but its type is excluded, so the list counts as empty; the
        // upper-case entry also covers "only.pdf". It has to be set before open(), which reads the
        // folder.
        FileParser::shared()._excludesFileExtensions = {"PDF"};
        auto* browser = open(fx);
        FileListViewController* list = browser->fileList;
        QVERIFY(child<QLabel>(list, "lblNoFileFound")->isVisible());
        QCOMPARE(child<QLabel>(list, "lblNoFileFound")->text(), QString("No files yet"));
        QVERIFY(!child<QListView>(list, "tableView")->isVisible());
        // Nobody pressed the button: an empty list brings up the information by itself.
        QTRY_VERIFY(qobject_cast<FileInfoViewController*>(list->presentedViewController()));
        auto* info = qobject_cast<FileInfoViewController*>(list->presentedViewController());
        QTRY_VERIFY(info->isVisible());
        QCOMPARE(child<QTextEdit>(info, "txtViewInfo")->toPlainText(),
                 FileInfoText::text(false, QCoreApplication::applicationName()));
        auto* popover = dynamic_cast<PopoverPresentation*>(info->modalPresentation().get());
        QVERIFY(popover);
        QCOMPARE(popover->anchor(), static_cast<QWidget*>(barButton(list, "btnInfo")));
        QCOMPARE(info->size(), QSize(200, 250));
        const QPoint anchorBottom =
            barButton(list, "btnInfo")->mapTo(window.get(), QPoint(0, barButton(list, "btnInfo")->height()));
        // Both points are measured in the window's coordinates: the popover's top edge must not be
        // above the button's bottom edge.
        QVERIFY(info->mapTo(window.get(), QPoint(0, 0)).y() >= anchorBottom.y());
        picture("filebrowser_empty_phone");
    }

    void informationButtonOpensThePopover()
    {
        FileFixture fx;
        fx.file("a.txt");
        auto* browser = open(fx);
        FileListViewController* list = browser->fileList;
        // A list with files does not show the information until the button is pressed.
        QVERIFY(!list->presentedViewController());
        QTest::mouseClick(barButton(list, "btnInfo"), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<FileInfoViewController*>(list->presentedViewController()));
    }

    void searchWithAnEmptyTextShowsEverything()
    {
        FileFixture fx;
        fillSample(fx);
        auto* browser = open(fx);
        FileListViewController* list = browser->fileList;
        list->filterFiles("");
        QCOMPARE(list->filteredFiles.size(), list->files.size());
        // Finds "Budget.pdf" and "contract.PDF", so the search ignores case.
        list->filterFiles("PDF");
        QCOMPARE(list->filteredFiles.size(), 2);
        // Filtering changes filteredFiles only; the table still has its 23 rows, twelve items and
        // eleven headers.
        QCOMPARE(rowTexts(list).size(), 23);
    }

    void tabletPictures()
    {
        makeWindow(DeviceProfile::tablet);
        FileFixture fx;
        fillSample(fx);
        // Replaces the sample's placeholder with real JSON, as writeImage does for "photo.png"
        // below, since these files are opened and pictured.
        fx.file("notes.json", "{\"complaint\":{\"id\":\"GRV-2024-0042\",\"status\":\"submitted\",\"documents\":"
                              "[\"receipt.pdf\",\"photo.png\"]},\"url\":\"http:\\/\\/example.org\\/a\"}");
        writePdf(fx.path("receipt.pdf"));
        writeImage(fx.path("photo.png"));
        auto* browser = open(fx);
        picture("filebrowser_list_tablet");
        tap(browser->fileList, "Documents");
        QTRY_COMPARE(browser->viewControllers().size(), 2);
        QTRY_VERIFY(top(browser)->isVisible());
        picture("filebrowser_subfolder_tablet");
        browser->pop(false);
        for (const char* name : {"notes.json", "receipt.pdf", "photo.png"}) {
            tap(browser->fileList, name);
            QTRY_COMPARE(browser->viewControllers().size(), 2);
            QTRY_VERIFY(browser->topViewController()->isVisible());
            // Gives the preview time to finish drawing before the picture is taken.
            QTest::qWait(200);
            // The part after the first dot: "notes.json" gives "json". "photo.png" gives "png",
            // which the next line names "image".
            const QString kind = QString(name).section('.', 1);
            picture("filebrowser_" + (kind == "json" ? QString("json") : kind == "pdf" ? "pdf" : "image") + "_tablet");
            browser->pop(false);
        }
        // The first browser has to go before the host presents the one over the empty folder.
        host->dismiss(false);
        FileFixture empty;
        auto* emptyBrowser = open(new DocumentBrowser(empty.url(), true, true, {}, "Files", "No files yet"));
        QTRY_VERIFY(emptyBrowser->fileList->presentedViewController());
        picture("filebrowser_empty_tablet");
    }
};

// These tests need widgets, so they run under a full QApplication.
QTEST_MAIN(TestFileBrowser)
#include "tst_filebrowser.moc"
