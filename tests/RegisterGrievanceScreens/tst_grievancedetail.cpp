/*
 * Each test stores a grievance in a local service, opens it from the list the way a user would,
 * and checks what the detail screen, the document viewer or the wizard then shows. One environment
 * and one service live for the whole run, while init() resets the service, signs a user in and
 * starts a new app for every test and device profile. The helpers are steps that build on each
 * other: openList() gives the list to openRow(), whose detail screen goes to openDocument().
 * Replies come in through the event loop, so results of a fetch are polled for with the QTRY
 * macros. Failures are planted in the service for one endpoint, mostly after the list has loaded,
 * so that only the screen under test meets them.
 */
#include "DetailTestData.h"
#include "WizardTestApp.h"

#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "Base/Log.h"
#include "Home/WebEngineStartup.h"
#include "Platform/ImageView.h"
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"
#include "RegisterGrievance/Steps/ShowDocumentViewController.h"
#include "RegisterGrievance/Steps/VictimDetailsViewController.h"
#include "Screenshot.h"
#include "Track/TrackGrievanceListCell.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/DatePickerViewController.h"

#include "Platform/PdfViewerLoader.h"
#include "UI/LocalizedLabel.h"

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace DetailTestData;
using devservice::Failure;
using devservice::FailureKind;

// The detail screen of a stored grievance, opened from the grievance list, with its
// documents in the viewer and a draft reopened in the wizard, against the local service.
class TestGrievanceDetail : public QObject {
    Q_OBJECT
private:
    // Built once in initTestCase() before the service. Members are destroyed in reverse order, so
    // the environment also outlives the service and the shell.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    // Holds the app under test. launch() makes a new one for each test and cleanup() drops it, so
    // no screen is carried over to the next test.
    std::unique_ptr<WizardTestApp> shell;
    // The user signed in by init(). store() files grievances under this id, so a record stored
    // with another id would not be this user's.
    QString userId;

    static NavigationController* nav() { return ScreenTest::navigation(); }
    // The tests compare this with absolute counts such as 1 and 2, which works because init()
    // resets the service before each of them.
    int detailRequests() const { return service->requestCount(QStringLiteral("get-complaint-details")); }

    // Must run after the sign-in, as init() does, so that the app starts up for a signed-in user.
    void launch()
    {
        shell = std::make_unique<WizardTestApp>();
        shell->app = std::make_unique<AppDelegate>();
        shell->app->didFinishLaunching();
        QCoreApplication::processEvents();
    }
    // Ends a running transition first, so that topViewController() is the screen that was asked
    // for. Several turns of the event loop follow because handling one event can post another. It
    // does not wait for replies from the service; callers poll for those.
    void settle()
    {
        if (nav()->isInTransition())
            nav()->finishTransition();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }
    // The device name is part of the file name, so the phone and tablet runs don't overwrite each
    // other's pictures: "submitted" becomes "detail_phone_submitted" and
    // "detail_tablet_submitted". An empty result from save() counts as a failure.
    void picture(const QString& name)
    {
        QFETCH_GLOBAL(QString, device);
        settle();
        QVERIFY(!Screenshot::save(shell->app->window(), QStringLiteral("detail_%1_%2").arg(device, name)).isEmpty());
    }

    // A screen's fetch blocks user interaction through the shared indicator, so an unblocked
    // screen is taken as the end of the fetch. It is equally true before a fetch has begun, which
    // is why some callers poll for a second condition too.
    static bool idle(QWidget* screen) { return !CustomActivityIndicator::shared().isUserInteractionBlocked(screen); }

    TrackGrievanceListViewController* openList()
    {
        auto* list = instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList);
        nav()->push(list, false);
        // The macro leaves its function with a plain return when it fails, which a function with a
        // return value can't compile, so it sits in a lambda. A failure is recorded, but the list
        // is still returned. The data source is tested as well because idle() alone would hold
        // before the fetch starts.
        [&] { QTRY_VERIFY(list->trackGrievanceListDelegateDataSource && idle(list)); }();
        return list;
    }
    // Keeps the order of the list, so a comparison checks the order and the number of rows along
    // with the names.
    static QStringList victimNames(TrackGrievanceListViewController* list)
    {
        QStringList names;
        for (const auto& row : list->listData)
            names.append(row.victimName);
        return names;
    }
    // Taps the list's row and waits for the detail screen's fetch to end.
    GrievancePreviewViewController* openRow(TrackGrievanceListViewController* list, int row)
    {
        auto* table = child<QListView>(list, "tblViewGrievance");
        // The rectangle is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the table itself.
        const QRect rect = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        settle();
        auto* detail = qobject_cast<GrievancePreviewViewController*>(nav()->topViewController());
        // A wrong top screen makes the cast give null, and the first check then leaves the lambda
        // before idle() gets the null pointer. The fetch gets 10 seconds instead of the macro's
        // default of 5.
        [&] {
            QVERIFY(detail);
            QTRY_VERIFY_WITH_TIMEOUT(idle(detail), 10000);
        }();
        return detail;
    }
    // The placeholder text turns a label that doesn't exist into a readable mismatch in QCOMPARE
    // instead of a null access.
    static QString text(GrievancePreviewViewController* detail, const char* label)
    {
        QLabel* value = detail->valueLabel(QString::fromLatin1(label));
        return value ? value->text() : QStringLiteral("<no label>");
    }
    // The row is the parent widget of the value label. isVisibleTo() looks at every parent up to
    // the detail screen, so a row in a closed section counts as hidden; call expandAll() first to
    // test the row by itself.
    static bool rowShown(GrievancePreviewViewController* detail, const char* label)
    {
        return detail->valueLabel(QString::fromLatin1(label))->parentWidget()->isVisibleTo(detail);
    }
    static void expandAll(GrievancePreviewViewController* detail)
    {
        // Here isSelected being true marks a closed section. Only those headers are clicked,
        // because a click on an open one would close it.
        for (QPushButton* header : widgetsNamed<QPushButton>(detail, "btnSelection"))
            if (header->property("isSelected").toBool())
                QTest::mouseClick(header, Qt::LeftButton);
    }
    ShowDocumentViewController* openDocument(GrievancePreviewViewController* detail, int row)
    {
        // The row is an index into documentRows(), which keeps the order in which the files were
        // given to store().
        QTest::mouseClick(detail->documentRows().at(row)->findChild<QPushButton*>("btnDocument"), Qt::LeftButton);
        settle();
        auto* viewer = qobject_cast<ShowDocumentViewController*>(nav()->topViewController());
        [&] {
            QVERIFY(viewer);
            // Any outcome, a failure or refusal included, moves shown() away from nothing. The
            // wait therefore ends early on an error too, and the caller must check which outcome
            // it was.
            QTRY_VERIFY_WITH_TIMEOUT(viewer->shown() != ShowDocumentViewController::Shown::nothing, 10000);
        }();
        return viewer;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_grievancedetail"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void initTestCase_data()
    {
        // These are global rows: Qt Test runs every test function once per row, on top of the
        // function's own data. A test with two rows of its own, such as
        // documentsShowTheStoredBytes(), runs four times.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }
    void init()
    {
        QFETCH_GLOBAL(int, profile);
        // The order matters. The profile is set before any screen is built, the service and the
        // local state are emptied before the sign-in so that they don't wipe it, and the app is
        // launched last.
        DeviceGlobals::setOverride(DeviceProfile(profile));
        service->reset();
        ScreenTest::clearState();
        userId = WizardTestApp::signIn(*service);
        launch();
    }
    void cleanup()
    {
        shell.reset();
        // This time limit, the log sink and the device profile are static settings that outlast
        // the app object. Left alone, the 300 set by aSlowDocumentEndsAtTheTimeLimit() would also
        // cut short the documents of later tests.
        ShowDocumentViewController::setTimeoutForTesting(0);
        Log::setSink({});
        DeviceGlobals::setOverride(std::nullopt);
    }

    void submittedGrievanceFromTheList()
    {
        // The flag true stores the record as submitted, which decides below that nothing can be
        // edited. Two files are needed to test the order of the rows and the separator between
        // them.
        store(*service, userId, true, fullRecord(), {{"fir-copy.pdf", pdfBytes()}, {"site.png", pngBytes()}});
        auto* detail = openRow(openList(), 0);
        QCOMPARE(child<QLabel>(detail->viewHeader, "lblHeaderTitle")->text(), QString("Track Grievance Detail"));
        QCOMPARE(detailRequests(), 1);
        QVERIFY(child<QWidget>(detail, "viewMain")->isVisible());
        // The no-data view is absent after a successful fetch, not just hidden, so it is looked up
        // with the variant that may find nothing.
        QVERIFY(!widgetIfAny<QWidget>(detail, "viewNoData"));
        // Only the first section starts open; no section can be edited from here.
        QVERIFY(detail->section(100).details->isVisible());
        // Tags run from 100 to 105, one for each section. The first and the last stand for the
        // open and the closed state.
        QVERIFY(!detail->section(105).details->isVisible());
        for (int tag = 100; tag <= 105; ++tag)
            QVERIFY(!detail->section(tag).edit->isVisibleTo(detail));
        QVERIFY(!child<QWidget>(detail, "viewEditScrollview")->isVisible());
        // Hiding the edit bar is not enough for a submitted grievance: its height limit must be 0
        // as well. A draft gets 50, as draftReopenedEditedAndSaved() checks.
        QCOMPARE(child<QWidget>(detail, "viewEditScrollview")->maximumHeight(), 0);

        QCOMPARE(text(detail, "lblComplaintRelatedTo"), QString("FIR"));
        QCOMPARE(text(detail, "lblLodgeComplaintAs"), QString("Informer"));
        QCOMPARE(text(detail, "lblEmailMobileNo"), QString("9876543210"));
        QCOMPARE(text(detail, "lblInformerDetailsFirstName"), QString("Asha Patil"));
        QCOMPARE(child<LocalizedLabel>(detail, "lblInformerDetailsFirstNameStatic")->text(), QString("Name"));
        // The label shows the whole name, put together from the record's name fields, although its
        // own name speaks of the first name only. A changed victimfirstname of "First" would
        // therefore show as "First Devi".
        QCOMPARE(text(detail, "lblVictimDetailsFirstName"), QString("Sunita Devi"));
        QCOMPARE(text(detail, "lblVictimDetailsOtherId"), QString("Aadhaar Card"));
        QCOMPARE(text(detail, "lblVictimDetailsIDProof"), QString("123412341234"));
        QCOMPARE(text(detail, "lblGrievanceDetailsFIRNo"), QString("FIR-42/2024"));
        QCOMPARE(text(detail, "lblGrievanceDetailsIsPlaceOfOffenceVictim"), QString("No"));

        // The texts above can be read from closed sections, but the row checks below can't, since
        // rowShown() sees everything in a closed section as hidden.
        expandAll(detail);
        QVERIFY(rowShown(detail, "lblGrievanceDetailsFIRNo"));
        // Rows depend on the record. For this FIR grievance lodged as Informer, the FIR number and
        // state rows show, while those for the offence time, the sanction number and the NGO id
        // stay hidden.
        QVERIFY(!rowShown(detail, "lblGrievanceDetailsDateTimeOfOffence"));
        QVERIFY(!rowShown(detail, "lblGrievanceDetailsSanctionNumber"));
        QVERIFY(rowShown(detail, "lblGrievanceDetailsState"));
        QVERIFY(!rowShown(detail, "lblInformerDetailsNGOID"));

        const QList<QWidget*> rows = detail->documentRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->findChild<QLabel*>("lblDocumentName")->text(), QString("fir-copy.pdf"));
        QCOMPARE(rows.at(1)->findChild<QLabel*>("lblDocumentName")->text(), QString("site.png"));
        QCOMPARE(rows.at(0)->findChild<QLabel*>("lblDocumentInfo")->text(), QString("Attached"));
        // The separator stands between rows, so the last row must not have one.
        QVERIFY(rows.at(0)->findChild<QWidget*>("viewSeparator")->isVisibleTo(rows.at(0)));
        QVERIFY(!rows.at(1)->findChild<QWidget*>("viewSeparator")->isVisibleTo(rows.at(1)));
        // Each row carries the full address of its document in this property, and the address must
        // lie under the service's own uploads path.
        QVERIFY(rows.at(0)->property("accessibilityHint").toString().startsWith(service->rootUrl() + "uploads/"));
        picture(QStringLiteral("submitted"));
        // Scrolls to the very end, so that the second picture shows the sections and documents
        // that don't fit in the first.
        child<QScrollArea>(detail, "scrlView")
            ->verticalScrollBar()
            ->setValue(child<QScrollArea>(detail, "scrlView")->verticalScrollBar()->maximum());
        picture(QStringLiteral("submitted_end"));
    }

    void documentsShowTheStoredBytes_data()
    {
        QTest::addColumn<int>("row");
        // The enum travels as an int, which spares registering it as a metatype for the data
        // table. The test converts shown() the same way before comparing.
        QTest::addColumn<int>("shown");
        QTest::newRow("pdf") << 0 << int(ShowDocumentViewController::Shown::pdf);
        QTest::newRow("png") << 1 << int(ShowDocumentViewController::Shown::image);
    }
    void documentsShowTheStoredBytes()
    {
        QFETCH(int, row);
        QFETCH(int, shown);
        // The bytes are made once and used both for storing and for comparing, so any difference
        // found later comes from the transfer.
        const QByteArray pdf = pdfBytes();
        const QByteArray png = pngBytes();
        const Stored stored = store(*service, userId, true, fullRecord(), {{"fir-copy.pdf", pdf}, {"site.png", png}});
        auto* detail = openRow(openList(), 0);
        auto* viewer = openDocument(detail, row);
        QCOMPARE(child<QLabel>(viewer->viewHeader, "lblHeaderTitle")->text(), QString("Document"));
        QCOMPARE(int(viewer->shown()), shown);
        QVERIFY(idle(viewer));
        // Compares the raw bytes and not just the kind of view, so a truncated or re-encoded
        // document fails even if it can still be drawn.
        QCOMPARE(viewer->documentBytes(), row == 0 ? pdf : png);
        QCOMPARE(viewer->address().toString(), service->rootUrl() + "uploads/" + QString::fromStdString(stored.folder) +
                                                   (row == 0 ? "/fir-copy.pdf" : "/site.png"));
        // No token travels with a document.
        const auto fetched = service->lastRequest(QString::fromStdString("uploads/" + stored.folder) +
                                                  (row == 0 ? "/fir-copy.pdf" : "/site.png"));
        // The viewer must really have asked the service for this path; the check also guards the
        // dereference in the next line.
        QVERIFY(fetched);
        QCOMPARE(QString::fromStdString(fetched->bearerToken), QString());
        if (row == 1) {
            QVERIFY(child<ImageView>(viewer, "imageView")->isVisible());
            QCOMPARE(child<ImageView>(viewer, "imageView")->image(), QImage::fromData(png));
        } else {
#ifdef GRIEVANCE_HAVE_PDF
            // Without PDF support in the build there is no such widget to look for. The checks
            // above on the kind, bytes and address still run then.
            QWidget* pdfPage = child<QWidget>(viewer, "pdfView");
            QVERIFY(pdfPage->isVisible());
            // Polled, because the viewer may take in the document after the widget is already
            // visible.
            QTRY_COMPARE(PdfViewerLoader::viewer()->pageCount(pdfPage), 1);
#endif
        }
        picture(row == 0 ? QStringLiteral("viewer_pdf") : QStringLiteral("viewer_png"));

        // Back from the viewer: the record stays, nothing is fetched again.
        child<QToolButton>(viewer->viewHeader, "btnBack")->click();
        settle();
        QCOMPARE(nav()->topViewController(), detail);
        // A detail screen that holds its record doesn't fetch when it reappears.
        // failureThenSuccess() covers the opposite case, where a screen without a record does
        // fetch again.
        QCOMPARE(detailRequests(), 1);
        QVERIFY(child<QWidget>(detail, "viewMain")->isVisible());
    }

    void draftReopenedEditedAndSaved()
    {
        nlohmann::json record = fullRecord();
        // The flag false keeps the record a draft, which is what brings up the edit bar on the
        // detail screen.
        store(*service, userId, false, record);
        auto* list = openList();
        QCOMPARE(victimNames(list), QStringList{"Sunita Devi"});
        auto* detail = openRow(list, 0);
        QVERIFY(child<QWidget>(detail, "viewEditScrollview")->isVisible());
        QVERIFY(child<QPushButton>(detail, "btnEditSaveAsDraft")->isVisible());
        QCOMPARE(child<QWidget>(detail, "viewEditScrollview")->maximumHeight(), 50);
        QCOMPARE(child<QWidget>(detail, "viewEditScrollview")->height(), 50);
        QCOMPARE(child<QPushButton>(detail, "btnEditSaveAsDraft")->text(), QString("Edit Grievance"));
        picture(QStringLiteral("draft"));

        QTest::mouseClick(child<QPushButton>(detail, "btnEditSaveAsDraft"), Qt::LeftButton);
        settle();
        auto* wizard = qobject_cast<RegisterGrievanceContainerViewController*>(nav()->topViewController());
        QVERIFY(wizard);
        QVERIFY(wizard->grievanceDetailsModel);
        // The id has to arrive twice, in the model and as the id to save under. The second one
        // makes the save update this draft, so that the service still holds a single complaint at
        // the end.
        QCOMPARE(wizard->grievanceDetailsModel->id, detail->grievanceDetailsModel->id);
        QCOMPARE(wizard->wizard.grievance.id_SaveAsDraft, detail->grievanceDetailsModel->id);
        // This wizard was opened by the detail screen and not by the shell, so it has to be handed
        // over before idle(), jumpTo(), step() and tapDraft() can work on it.
        shell->container = wizard;
        QTRY_VERIFY(shell->idle());

        // The victim's first name changes on step 3, and the draft is saved from there.
        shell->jumpTo(2);
        // Steps are counted from 0, so index 2 is the third step. The field must be visible to
        // take the focus and the keys below.
        auto* victim = qobject_cast<VictimDetailsViewController*>(shell->step(2));
        QVERIFY(victim && victim->isVisible());
        QCOMPARE(child<RaisePlaceholder>(victim, "tfFirstName")->text(), QString("Sunita"));
        // With the old text selected, the typed name replaces it; otherwise the keys would be
        // added to "Sunita".
        child<RaisePlaceholder>(victim, "tfFirstName")->selectAll();
        child<RaisePlaceholder>(victim, "tfFirstName")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(victim, "tfFirstName"), QStringLiteral("Sunitha"));
        // The answer is set before the tap because the question it answers comes up during the
        // save. The later alert about the saved draft gets no prepared answer, so it stays open
        // and is closed by hand below.
        AlertPresenter::setNextAnswer("Ok");
        shell->tapDraft();
        // Polls for the title as well, so that another alert showing in the meantime is not
        // mistaken for the result of the save.
        QTRY_VERIFY_WITH_TIMEOUT(AlertPresenter::currentAlert() &&
                                     AlertPresenter::currentAlert()->alertTitle() ==
                                         QString("Your grievance has been saved as draft"),
                                 10000);
        AlertPresenter::currentAlert()->triggerAction(0);
        settle();

        // Back on the detail screen, fetched again; the list behind it reloaded.
        QTRY_COMPARE(nav()->topViewController(), detail);
        // One request came from opening the record and the second from returning after the save.
        // Without it the screen would go on showing "Sunita Devi".
        QTRY_COMPARE(detailRequests(), 2);
        QTRY_VERIFY(idle(detail));
        QCOMPARE(text(detail, "lblVictimDetailsFirstName"), QString("Sunitha Devi"));
        QVERIFY(child<QWidget>(detail, "viewEditScrollview")->isVisible());
        child<QToolButton>(detail->viewHeader, "btnBack")->click();
        settle();
        QCOMPARE(nav()->topViewController(), list);
        QTRY_COMPARE(victimNames(list), QStringList{"Sunitha Devi"});
        // Looks straight into the service's store, past the app: one complaint means that the
        // draft was updated and not duplicated, and it must still not be submitted.
        const auto saved = service->server().complaints().forUser(userId.toStdString());
        QCOMPARE(saved.size(), size_t(1));
        QVERIFY(!saved.front().submitted);
    }

    void failureThenSuccess_data()
    {
        // The first column picks the branch in the test, the second is the banner expected. For
        // the refused and 503 rows the test hands that text to the service itself; for the offline
        // and empty rows it is the app's own wording.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("banner");
        QTest::newRow("refused") << "refused"
                                 << "Server busy";
        QTest::newRow("error status") << "503"
                                      << "Service down";
        QTest::newRow("offline") << "offline"
                                 << "Internet Issue";
        QTest::newRow("empty record") << "empty"
                                      << "No Record Found";
    }
    void failureThenSuccess()
    {
        QFETCH(QString, failure);
        QFETCH(QString, banner);
        store(*service, userId, true, fullRecord());
        auto* list = openList();
        const QString endpoint = QStringLiteral("get-complaint-details");
        // The failure is set up only after the list has loaded, since otherwise there would be no
        // row to tap.
        if (failure == "refused") {
            service->fail(endpoint, FailureKind::ResultFlagFalse, 200, banner);
        } else if (failure == "503") {
            Failure answer{FailureKind::Status, 503, {}, {}, 0, -1};
            // The body is written by hand so that the 503 answer carries a message, and the banner
            // must show that message although the status is an error.
            answer.rawBody = nlohmann::json{{"_resultflag", false}, {"errormsg", banner.toStdString()}}.dump();
            service->setFailure(endpoint, answer);
        } else if (failure == "offline") {
            Reachability::setOverride(false);
        } else {
            Failure answer{FailureKind::Status, 200, {}, {}, 0, -1};
            // Status and flag both report success and only the record is missing, so the screen
            // has to look at the array itself to find that there is nothing to show.
            answer.rawBody = nlohmann::json{{"_resultflag", true},
                                            {"message", "found"},
                                            {"complantdetails", nlohmann::json::array()}}
                                 .dump();
            service->setFailure(endpoint, answer);
        }
        auto* detail = openRow(list, 0);
        QCOMPARE(ScreenTest::lastBanner(), banner);
        QVERIFY(!child<QWidget>(detail, "viewMain")->isVisible());
        QVERIFY(child<QWidget>(detail, "viewNoData")->isVisible());
        QCOMPARE(child<QLabel>(detail, "lblNoData")->text(), QString("No Record Found"));
        // An empty record offers no edit-all that would start a new grievance.
        QVERIFY(!detail->grievanceDetailsModel);
        if (failure == "empty")
            picture(QStringLiteral("no_record"));

        // The next appearance fetches again, and its success takes the view away.
        service->clearFailures();
        // Both kinds of failure are taken back, whichever branch ran, so that the second fetch can
        // succeed in every row.
        Reachability::setOverride(std::nullopt);
        // Pushing an empty screen and popping it again makes the detail screen reappear, and that
        // is what starts the second fetch.
        auto* cover = new ViewController;
        nav()->push(cover, false);
        nav()->pop(false);
        settle();
        QTRY_VERIFY(idle(detail));
        // Polled separately from idle(), which would also be true in the moment before the new
        // fetch has begun.
        QTRY_VERIFY(child<QWidget>(detail, "viewMain")->isVisible());
        QVERIFY(!widgetIfAny<QWidget>(detail, "viewNoData"));
        QCOMPARE(text(detail, "lblVictimDetailsFirstName"), QString("Sunita Devi"));
    }

    // Only the last fetch, for the grievance shown, may fill the screen.
    void aReplyForAnotherGrievanceChangesNothing()
    {
        nlohmann::json first = fullRecord();
        first["victimfirstname"] = "First";
        nlohmann::json second = fullRecord();
        second["victimfirstname"] = "Second";
        const Stored a = store(*service, userId, true, first);
        const Stored b = store(*service, userId, true, second);
        auto* list = openList();
        // Set after the list is there and before the tap, so the first detail request, the one for
        // a, is the one held back.
        service->setFailure("get-complaint-details", Failure{FailureKind::Delay, 500, {}, {}, 800, 1});
        // The row is clicked by hand because openRow() would wait for the fetch to end, and this
        // test needs it to be still running.
        auto* table = child<QListView>(list, "tblViewGrievance");
        // Row 1 is the older grievance, a.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(1, 0)).center());
        settle();
        auto* detail = qobject_cast<GrievancePreviewViewController*>(nav()->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->id, a.id);
        // Waits until a's request has reached the service. If b's were sent earlier, it could meet
        // the delay in place of a's.
        QTRY_COMPARE(detailRequests(), 1);
        // Gives the same screen another id and fetches again, so two requests are under way at
        // once and their replies arrive in the reverse order.
        detail->id = b.id;
        detail->fetchGrievanceDetails();
        QTRY_VERIFY(idle(detail));
        QCOMPARE(text(detail, "lblVictimDetailsFirstName"), QString("Second Devi"));
        // The wait is longer than the 800 of the delay. Without it the check below would run
        // before the late reply had a chance to overwrite the screen.
        QTest::qWait(1200); // a's reply has come by now
        QCOMPARE(text(detail, "lblVictimDetailsFirstName"), QString("Second Devi"));
        QCOMPARE(detail->grievanceDetailsModel->id, b.id);
    }

    void documentsElsewhereAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("shown");
        using S = ShowDocumentViewController::Shown;
        QTest::newRow("other host") << "http://example.org/uploads/a/b.pdf" << int(S::refused);
        QTest::newRow("local file") << "file:///etc/passwd" << int(S::refused);
        QTest::newRow("other scheme") << "ftp://127.0.0.1/b.pdf" << int(S::refused);
        QTest::newRow("script") << "javascript:alert(1)" << int(S::refused);
        // An empty address is a case of its own: there is nothing to refuse, so the viewer shows
        // no message and writes no log line.
        QTest::newRow("no address") << "" << int(S::nothing);
    }
    void documentsElsewhereAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(int, shown);
        QStringList lines;
        // The sink is in place before the viewer is pushed, since the refusal is logged while the
        // screen appears.
        Log::setSink([&](const QString& line) { lines.append(line); });
        auto* viewer = instantiateFromStoryboard<ShowDocumentViewController>(AppStoryboard::showDocument);
        viewer->documentURLStr = address;
        nav()->push(viewer, false);
        settle();
        QCOMPARE(int(viewer->shown()), shown);
        QVERIFY(idle(viewer));
        // A refused address must leave no trace of a load: nothing running, no web view created
        // and no address kept.
        QVERIFY(!viewer->isLoading());
        QVERIFY(!viewer->webView());
        QVERIFY(viewer->address().isEmpty());
        QCOMPARE(child<QLabel>(viewer, "lblMessage")->isVisible(),
                 shown != int(ShowDocumentViewController::Shown::nothing));
        QCOMPARE(lines.isEmpty(), address.isEmpty());
        // Nothing was fetched for the document.
        for (const auto& request : service->requests())
            QVERIFY2(request.path.rfind("/api/", 0) == 0, request.path.c_str());
    }

    void aSlowDocumentEndsAtTheTimeLimit()
    {
        const Stored stored = store(*service, userId, true, fullRecord(), {{"slow.pdf", pdfBytes()}});
        const QString path = QString::fromStdString("uploads/" + stored.folder + "/slow.pdf");
        service->setFailure(path, Failure{FailureKind::Delay, 500, {}, {}, 3000, 1});
        // The limit of 300 lies far below the 3000 of the delay, so the time limit has to end the
        // load and not the reply. It is set before the viewer exists.
        ShowDocumentViewController::setTimeoutForTesting(300);
        QStringList lines;
        Log::setSink([&](const QString& line) { lines.append(line); });
        auto* viewer = instantiateFromStoryboard<ShowDocumentViewController>(AppStoryboard::showDocument);
        // The viewer is opened directly with an address, without the list and the detail screen,
        // so that only the document's request is under test.
        viewer->documentURLStr = service->rootUrl() + path;
        nav()->push(viewer, false);
        settle();
        // Checked first, so that the later failed state is known to come from a load that had
        // really started and had blocked the screen.
        QVERIFY(viewer->isLoading());
        QVERIFY(!idle(viewer));
        QTRY_COMPARE_WITH_TIMEOUT(int(viewer->shown()), int(ShowDocumentViewController::Shown::failed), 5000);
        QVERIFY(idle(viewer));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().startsWith("Error loading url :- "));
        // The private folder of the grievance's files stays out of the log.
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QString::fromStdString(stored.folder)), qPrintable(line));
    }

    // What is neither a PDF nor an image goes to the web engine.
    void otherDocumentsOpenInTheWebEngine()
    {
        const Stored stored =
            store(*service, userId, true, fullRecord(), {{"notes.txt", QByteArray("Notes of the visit\n")}});
        auto* viewer = instantiateFromStoryboard<ShowDocumentViewController>(AppStoryboard::showDocument);
        viewer->documentURLStr = service->rootUrl() + "uploads/" + QString::fromStdString(stored.folder) + "/notes.txt";
        nav()->push(viewer, false);
        settle();
        // Allows 20 seconds, since the web engine may have to start up first.
        QTRY_VERIFY_WITH_TIMEOUT(viewer->shown() != ShowDocumentViewController::Shown::nothing, 20000);
        // The wait above ends without a web engine too, as shown() then reports another outcome.
        // Only after it does a missing web view mean that the build lacks the engine.
        if (!viewer->webView())
            QSKIP("no web page engine module in this build");
        QCOMPARE(int(viewer->shown()), int(ShowDocumentViewController::Shown::web));
        QVERIFY(idle(viewer));
        // No link leads out of the document.
        QVERIFY(!viewer->webView()->decideNavigation(QUrl("http://example.org/"),
                                                     WebPageEngine::NavigationType::linkClicked, true));
        // The document's own address is refused as a clicked link but allowed below as a typed
        // one, so the decision depends on the kind of navigation as well as on the address.
        QVERIFY(
            !viewer->webView()->decideNavigation(viewer->address(), WebPageEngine::NavigationType::linkClicked, true));
        QVERIFY(!viewer->webView()->decideNavigation(QUrl("file:///etc/passwd"),
                                                     WebPageEngine::NavigationType::redirect, true));
        QVERIFY(viewer->webView()->decideNavigation(viewer->address(), WebPageEngine::NavigationType::typed, true));
    }
};

// The web engine needs its start-up flags before the application object exists.
int main(int argc, char* argv[])
{
    // QTEST_MAIN would create the application object itself and leave no place for these calls,
    // which is why main() is written out here.
    WebEngineStartup::prepare();
    // Qt reads this attribute when the application object is constructed, so setting it later
    // would have no effect.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestGrievanceDetail test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_grievancedetail.moc"
