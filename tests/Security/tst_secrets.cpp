/*
 * Plays one user session through the app's screens and then searches the disk and the log for what
 * it left there. main() points the XDG folders into a temporary root before Qt starts;
 * initTestCase() takes over the message handler, notes what the temporary folder already holds and
 * gives the credential store a keyring in memory. The test gathers personal values and secrets as
 * needles, and findings() looks for them twice: before logout without the stored user's line,
 * after logout with nothing left out. Each stage of the session builds on the one before, so their
 * order matters.
 */
#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Log.h"
#include "Base/Reachability.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/DashboardTabViewController.h"
#include "Home/SideMenuViewController.h"
#include "Login/LoginViewController.h"
#include "Login/ProfileViewController.h"
#include "Network/EncryptionModel.h"
#include "Platform/AlertController.h"
#include "Platform/AlertPresenter.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DropDownBanner.h"
#include "Platform/NavigationController.h"
#include "Platform/SideMenuManager.h"
#include "Platform/SideMenuNavigationController.h"
#include "Platform/TableView.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"
#include "RegisterGrievanceScreens/DetailTestData.h"
#include "RegisterGrievanceScreens/DocumentTestSources.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "Track/TrackGrievanceListViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/Global.h"
#include "UI/LocalizedButton.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UICustomNavigationController.h"
#include "support/ChildLookup.h"
#include "support/DevServiceFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using ScreenTest::child;

using namespace DetailTestData;

namespace {

// Everything the app logs during the run, every category and level.
QMutex logMutex;
// Guarded by logMutex. Each entry reads "category: message".
QStringList capturedLog;
// Set by initTestCase() and put back in cleanupTestCase(). Captured messages are passed on to it,
// so the usual test output still appears.
QtMessageHandler earlierHandler = nullptr;

// Qt calls the handler on whichever thread logs, hence the mutex. The lock ends with the inner
// block, so the earlier handler runs without it. A message without a category is stored with an
// empty one, as ": text".
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&logMutex);
        capturedLog << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : ""),
                                                    message);
    }
    if (earlierHandler)
        earlierHandler(type, context, message);
}

// A keyring that answers at once (on the next turn of the event loop) and keeps what it holds.
class MemoryKeyring : public CredentialKeyring {
public:
    // Kept apart from the keyring, which is handed over to the credential store: the test holds a
    // second pointer to it and can still see what was written.
    struct State {
        QString stored;
        // Each written value in order, empty ones too, so the last entry tells what logout wrote.
        QStringList writes;
    };
    explicit MemoryKeyring(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    // The value is copied before the timer starts, so a write in between does not change this
    // answer. Empty text is answered as notFound, which is how a token erased by an empty write
    // reads back.
    void read(const QString&, const QString&, ReadDone done) override
    {
        const QString value = m_state->stored;
        QTimer::singleShot(0, [value, done] { done(value.isEmpty() ? Answer::notFound : Answer::stored, value, {}); });
    }
    // The state changes at once and only the answer comes later, so a read straight after a write
    // already gets the new value.
    void write(const QString&, const QString&, const QString& value, WriteDone done) override
    {
        m_state->writes << value;
        m_state->stored = value;
        QTimer::singleShot(0, [done] { done(Answer::stored, {}); });
    }

private:
    std::shared_ptr<State> m_state;
};

// One value to look for, and what it is.
struct Needle {
    // Appears in the report in place of the value, as in "path: label".
    QString label;
    // Must not be empty, since holds() would find empty text in any file.
    QString value;
};

// The forms a text may take in a file: as it is, percent-encoded, or in UTF-16.
QList<QByteArray> formsOf(const QString& value)
{
    // The forms are in lower case, to suit a haystack in lower case. "A@b" gives "a@b", "a%40b"
    // and a third form with two bytes per character in the machine's own byte order.
    const QByteArray plain = value.toUtf8().toLower();
    QList<QByteArray> forms{plain, QUrl::toPercentEncoding(value).toLower()};
    // utf16() points into a temporary string that lives until the end of this statement; the
    // constructor has copied the bytes by then. The size counts on the text keeping its length in
    // lower case, as ASCII text does.
    QByteArray utf16(reinterpret_cast<const char*>(value.toLower().utf16()), value.size() * 2);
    forms << utf16;
    return forms;
}

// The caller puts the haystack into lower case once and then asks for many values. With capitals
// left in it, matches would be missed.
bool holds(const QByteArray& haystackLower, const QString& value)
{
    const QList<QByteArray> forms = formsOf(value);
    return std::any_of(forms.cbegin(), forms.cend(),
                       [&haystackLower](const QByteArray& form) { return haystackLower.contains(form); });
}

} // namespace

// A whole session against the local service: OTP login, profile save, a grievance with a
// document, the list and logout. Afterwards no token and no OTP is in any of the app's folders,
// the temporary folder or the log; the user's identity is only in the stored user, and after
// logout nowhere; the keyring no longer holds the token.
class TestSecrets : public QObject {
    Q_OBJECT
public:
    explicit TestSecrets(QString root) : m_root(std::move(root)) {}

private:
    QString m_root;
    // Names in the temporary folder at the start; foldersAndFiles() leaves them out.
    QStringList m_tempBefore;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    std::shared_ptr<MemoryKeyring::State> keyring;
    QString documentPath;

    static UICustomNavigationController* navigation() { return Global::rootNavigationController(); }
    // The login screen is at index 0 of the stack and the dashboard at 1. value(1) gives null when
    // the stack is shorter, so a null result also tells that no login has succeeded yet.
    static DashboardTabViewController* dashboard()
    {
        return navigation() ? dynamic_cast<DashboardTabViewController*>(navigation()->viewControllers().value(1))
                            : nullptr;
    }
    static QString lastBanner()
    {
        const auto& history = BannerPresenter::history();
        return history.isEmpty() ? QStringLiteral("<none>") : history.last().subtitle;
    }
    // A profile field may already hold text, and keyClicks() alone would type into it, so the old
    // text is selected and deleted first.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Null when no left menu is set, so the test presents the side menu before tapMenu() uses it.
    static SideMenuViewController* menu()
    {
        SideMenuNavigationController* holder = SideMenuManager::defaultManager().leftMenuNavigationController();
        return holder ? qobject_cast<SideMenuViewController*>(holder->viewControllers().value(0)) : nullptr;
    }
    // Finds the row by the option's id and not by its position, so it does not depend on the order
    // of the menu. An unknown id fails the test and is named in the message.
    static void tapMenu(const QString& id)
    {
        const QList<SideMenuOptionsModel>& options = menu()->menuDataSourceArr;
        for (int i = 0; i < options.size(); ++i) {
            if (options.at(i).id == id) {
                child<TableView>(menu(), "sideMenuTblView")->selectRow({i, 0});
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no menu option %1").arg(id)));
    }

    // The folders the app may write to: the test's XDG folders (every QStandardPaths location
    // of the app lies inside them) and what appeared in the temporary folder meanwhile.
    QStringList foldersAndFiles() const
    {
        // The root is listed by itself because the comparison below cannot supply it: main()
        // creates it before m_tempBefore is filled, so a root inside the temporary folder counts
        // as already there.
        QStringList places{m_root};
        const QDir temp(QDir::tempPath());
        const QStringList now = temp.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : now) {
            if (!m_tempBefore.contains(name))
                places << temp.filePath(name);
        }
        return places;
    }

    // "where: what" for each needle found; the stored user's archive is left out when allowed.
    QStringList findings(const QList<Needle>& needles, bool archiveAllowed) const
    {
        QStringList found;
        QStringList files;
        for (const QString& place : foldersAndFiles()) {
            const QFileInfo info(place);
            // A new entry in the temporary folder may be a plain file or a folder. Files are taken
            // as they are, folders are searched at any depth with hidden files included.
            if (info.isFile()) {
                files << place;
                continue;
            }
            QDirIterator it(place, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        const QString settingsFile = QFileInfo(UserDefaults::standard().fileName()).absoluteFilePath();
        for (const QString& path : std::as_const(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QByteArray bytes = file.readAll().toLower();
            if (archiveAllowed && QFileInfo(path).absoluteFilePath() == settingsFile) {
                QList<QByteArray> lines = bytes.split('\n');
                // The bytes are in lower case by now, so the key userDetail reads userdetail. Only
                // that line is dropped: the same value under another key of the settings file is
                // still reported.
                lines.removeIf([](const QByteArray& line) { return line.startsWith("userdetail="); });
                bytes = lines.join('\n');
            }
            for (const Needle& needle : needles) {
                // The test relies on this form when it looks for the settings file's name followed
                // by ": e-mail", so a change here has to be made there too.
                if (holds(bytes, needle.value))
                    found << QStringLiteral("%1: %2").arg(path, needle.label);
            }
        }
        // Held until the function returns. Nothing in the loop below may log, because
        // captureMessage() would wait for this same mutex on the same thread.
        QMutexLocker lock(&logMutex);
        for (const QString& line : std::as_const(capturedLog)) {
            const QByteArray lower = line.toUtf8().toLower();
            for (const Needle& needle : needles) {
                if (holds(lower, needle.value))
                    found << QStringLiteral("log: %1 in \"%2\"").arg(needle.label, line.left(200));
            }
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that messages logged during the rest of the setup are captured too.
        earlierHandler = qInstallMessageHandler(captureMessage);
        // Debug output is switched on both in the app's own log and in Qt's category filter, so
        // that text logged only at that level is searched as well.
        Log::setDebugEnabled(true);
        QLoggingCategory::setFilterRules(QStringLiteral("grievance.debug=true"));
        // A location outside the root would not be searched by findings(), and an empty result
        // would then prove nothing, so the run fails here instead.
        for (auto location :
             {QStandardPaths::AppDataLocation, QStandardPaths::AppLocalDataLocation, QStandardPaths::CacheLocation,
              QStandardPaths::AppConfigLocation, QStandardPaths::GenericCacheLocation,
              QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation}) {
            const QString path = QStandardPaths::writableLocation(location);
            QVERIFY2(path.startsWith(m_root), qPrintable(path));
        }
        // Taken before the service and the app exist, so that what they add to the temporary
        // folder counts as new.
        m_tempBefore =
            QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        AnimationSettings::setAnimationsEnabled(false);
        RaisePlaceholder::setLabelAnimationMillisecondsForTesting(0);
        LaunchSequence::setLaunchPauseForTesting(0);
        keyring = std::make_shared<MemoryKeyring::State>();
        CredentialStore::shared().setServiceName(QStringLiteral("tst_secrets"));
        // In place before the AppDelegate is created, so the token from the login goes into the
        // memory keyring. The shared state stays readable through the test's own pointer.
        CredentialStore::shared().setKeyring(std::make_unique<MemoryKeyring>(keyring));
        Reachability::setOverride(std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    // The app goes while the message handler is still installed. The service is not reset here; it
    // is destroyed with the test object, after the app.
    void cleanupTestCase()
    {
        if (DropDownBanner* banner = DropDownBanner::current())
            banner->dismiss(false);
        app.reset();
        CredentialStore::shared().setKeyring(nullptr);
        qInstallMessageHandler(earlierHandler);
    }

    void aWholeSessionLeavesNoSecretBehind()
    {
        const QString address = QStringLiteral("kavitha.deshpande@example.net");
        // The order counts: entries 0, 1, 2 and 4 are typed into the profile, and entry 3 is used
        // to show that the scan finds something. The informer and victim values are repeated in
        // the record further down, so both places have to be changed together.
        const QList<Needle> identity{{"first name", "Kavithamma"},
                                     {"middle name", "Ranjanibai"},
                                     {"last name", "Deshpandekar"},
                                     {"e-mail", address},
                                     {"mobile", "9988776655"},
                                     {"informer first name", "Ishwaribai"},
                                     {"informer last name", "Patwardhankar"},
                                     {"informer e-mail", "ishwari.p@example.net"},
                                     {"informer mobile", "9876501234"},
                                     {"informer landline", "02025539876"},
                                     {"victim first name", "Sunandabai"},
                                     {"victim last name", "Kulkarnikar"},
                                     {"victim's father", "Raghunathrao"},
                                     {"victim mobile", "9123409876"},
                                     {"victim e-mail", "sunanda.k@example.net"},
                                     {"identity number", "567856785678"},
                                     {"victim address", "Shaniwarpethwadi"}};

        // The OTP login, typed on the login screen.
        app = std::make_unique<AppDelegate>();
        app->didFinishLaunching();
        // Kept until the end, where logout has to lead back to this same screen object.
        auto* login = qobject_cast<LoginViewController*>(navigation()->viewControllers().value(0));
        QTRY_VERIFY(login && login->isVisible());
        child<RaisePlaceholder>(login, "tfMobileNo")->setFocus();
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfMobileNo"), address);
        QTest::mouseClick(child<QPushButton>(login, "btnSendOTP"), Qt::LeftButton);
        QTRY_VERIFY(child<QWidget>(login, "viewOTP")->isVisible());
        // Read from the service, which is where the test learns the code it has to type.
        const QString otp = service->lastOtp(address);
        QVERIFY(!otp.isEmpty());
        // A mistyped OTP first: the refusal's path must not log what was typed either.
        const QString mistyped = otp == QLatin1String("246813") ? QStringLiteral("135792") : QStringLiteral("246813");
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfOTP"), mistyped);
        QTest::mouseClick(child<LocalizedButton>(login, "btnLogin"), Qt::LeftButton);
        // First the request has to reach the service, then the refusal has to be shown, then the
        // button has to be free again. A click before that could be swallowed by the indicator.
        QTRY_COMPARE(service->requestCount("verify-otp"), 1);
        QTRY_VERIFY(BannerPresenter::history().size() == 1);
        QTRY_VERIFY(
            child<LocalizedButton>(login, "btnLogin")->isEnabled() &&
            !CustomActivityIndicator::shared().isUserInteractionBlocked(child<LocalizedButton>(login, "btnLogin")));
        QVERIFY(!dashboard());
        // Emptied first, since keyClicks() would add the right digits to the mistyped ones.
        child<RaisePlaceholder>(login, "tfOTP")->clear();
        QTest::keyClicks(child<RaisePlaceholder>(login, "tfOTP"), otp);
        QTest::mouseClick(child<LocalizedButton>(login, "btnLogin"), Qt::LeftButton);
        QTRY_VERIFY(dashboard() && dashboard()->isVisible());
        const QString userId = UserModel::loadUserDetail().id;
        const QString token = UserModel::loadUserDetail().token;
        QVERIFY(!userId.isEmpty());
        // An empty token would match everywhere and a wrong one nowhere. This check and the
        // comparison with the service's own token make the later search meaningful.
        QVERIFY(!token.isEmpty());
        QCOMPARE(service->tokenForUser(userId), token);

        // The profile, saved from its tab.
        QTRY_VERIFY(dashboard()->tabVC);
        auto* profile = dynamic_cast<ProfileViewController*>(dashboard()->tabVC->customParam.viewControllers.value(1));
        QVERIFY(profile);
        dashboard()->switchToTab(DashboardTabViewController::profileTab);
        QTRY_VERIFY(profile->isVisible());
        retype(child<RaisePlaceholder>(profile, "tfFirstName"), identity.at(0).value);
        retype(child<RaisePlaceholder>(profile, "tfMiddleName"), identity.at(1).value);
        retype(child<RaisePlaceholder>(profile, "tfLastName"), identity.at(2).value);
        retype(child<RaisePlaceholder>(profile, "tfMobile"), identity.at(4).value);
        QTest::mouseClick(child<LocalizedButton>(profile, "btnSave"), Qt::LeftButton);
        QTRY_COMPARE(lastBanner(), QString("Profile updated successfully"));
        // The banner alone does not show that the stored user has changed, so the new last name is
        // awaited there as well.
        QTRY_COMPARE(UserModel::loadUserDetail().lastname, identity.at(2).value);
        QTRY_VERIFY(
            !CustomActivityIndicator::shared().isUserInteractionBlocked(child<LocalizedButton>(profile, "btnSave")));

        // A stored draft of the user, opened in the wizard and sent with a new document picked
        // from the user's files (the step keeps a private copy of it).
        nlohmann::json record = fullRecord();
        // Puts the needle texts into the record's fields. The address also has a house number in
        // front, which does not matter, since holds() looks for the needle as a part of the text.
        const std::pair<const char*, const char*> people[] = {{"informerfirstname", "Ishwaribai"},
                                                              {"informerlastname", "Patwardhankar"},
                                                              {"informeremail", "ishwari.p@example.net"},
                                                              {"informermobile", "9876501234"},
                                                              {"informerlandline", "02025539876"},
                                                              {"victimfirstname", "Sunandabai"},
                                                              {"victimlastname", "Kulkarnikar"},
                                                              {"victimfathername", "Raghunathrao"},
                                                              {"victimmobile", "9123409876"},
                                                              {"victimemail", "sunanda.k@example.net"},
                                                              {"victidocumentno", "567856785678"},
                                                              {"victimaddress", "12, Shaniwarpethwadi"}};
        for (const auto& [key, value] : people)
            record[key] = value;
        record["placeofoffence"] = "1"; // at the victim's address
        record["nearestpolicestationId"] = "7002";
        const Stored draft =
            store(*service, userId, false, record, {{"fir-copy.pdf", QByteArray("%PDF-1.4\n%%EOF\n")}});
        QVERIFY(!draft.id.isEmpty());
        // One key encrypts all the values of the record, and the same key is handed to the model
        // together with them.
        const QString recordKey = EncryptionModel::makeRequestKey();
        QVariantMap dict;
        // get<std::string>() throws for other JSON types, so each value of the record has to be a
        // string, as the "1" above is.
        for (const auto& [name, value] : record.items())
            dict.insert(QString::fromStdString(name),
                        EncryptionModel::shared().encrypt(QString::fromStdString(value.get<std::string>()), recordKey));
        // These three entries stay in plain text. They are inserted after the loop, so they
        // replace any record field of the same name.
        dict.insert("id", draft.id);
        dict.insert("files", "fir-copy.pdf");
        dict.insert("filesBaseUrl", service->rootUrl() + "uploads/" + QString::fromStdString(draft.folder) + "/");
        auto* wizard = instantiateFromStoryboard<RegisterGrievanceContainerViewController>(
            AppStoryboard::registerGrievanceContainer);
        wizard->grievanceDetailsModel = GrievanceDetailsModel(dict, recordKey);
        // Turns null when the wizard is destroyed, which is how the test later sees that it has
        // closed. The raw pointer would dangle from then on.
        QPointer<RegisterGrievanceContainerViewController> container = wizard;
        navigation()->push(wizard, false);
        QTRY_VERIFY(wizard->isVisible());
        // Goes straight to a tab without clicking through the ones before it: 5 is the details
        // step, 6 the preview.
        const auto showTab = [&container](int tab) {
            container->removeCurrentStep();
            container->wizard.setCurrentStep(tab);
            container->showSelectedStep();
        };
        showTab(5);
        auto* details = container->findChild<GrievanceDetailsViewController*>();
        QVERIFY(details);
        // Waits until the step's own calls are down to 0, so the new document is added to a step
        // that has finished loading.
        QTRY_VERIFY(details->isVisible() && details->apiCallingCount == 0);
        QCOMPARE(details->grievanceDetailsWebserviceModel->documentModels.size(), 1);
        // Lies below the root, so findings() reads this file too, and its content must not hold
        // any of the needles.
        documentPath = QDir(m_root).filePath(QStringLiteral("home/FIR copy.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(documentPath).absolutePath()));
        {
            // The inner block closes the file, and so writes it out, before the picker is given
            // its path.
            QFile document(documentPath);
            QVERIFY(document.open(QIODevice::WriteOnly));
            document.write(pdfBytes());
        }
        DocumentTestSources sources;
        // Has to be set before presentPicker() is called: no image, but the path of the file just
        // written.
        sources.next = {QImage(), documentPath, QString()};
        details->presentPicker(2, nullptr);
        // One stored document and the newly picked one make 2.
        QTRY_COMPARE(details->grievanceDetailsWebserviceModel->documentModels.size(), 2);
        showTab(6);
        QTRY_VERIFY(container->findChild<GrievancePreviewViewController*>() &&
                    container->findChild<GrievancePreviewViewController*>()->isVisible());
        QTest::mouseClick(child<QPushButton>(container, "btnNextOrSubmit"), Qt::LeftButton);
        // When no alert comes up in time, the failure message carries the text of the last banner,
        // which may tell why.
        QTRY_VERIFY2_WITH_TIMEOUT(AlertPresenter::currentAlert(), qPrintable(lastBanner()), 10000);
        QVERIFY(AlertPresenter::currentAlert()->alertTitle().startsWith("Your grievance has been registered"));
        const auto upload = service->lastRequest("grivience-registration");
        QVERIFY(upload);
        // Two parts are expected and the second is as long as the picked file. The stored document
        // must not be uploaded again, as that would make 3.
        QCOMPARE(upload->parts.size(), size_t(2));
        QCOMPARE(upload->parts.at(1).size, size_t(pdfBytes().size()));
        AlertPresenter::currentAlert()->triggerAction(0);
        QTRY_VERIFY(!container);

        // The list.
        auto* list = instantiateFromStoryboard<TrackGrievanceListViewController>(AppStoryboard::trackGrievanceList);
        navigation()->push(list, false);
        QTRY_VERIFY(list->isVisible());
        QTRY_VERIFY(list->trackGrievanceListDelegateDataSource &&
                    list->trackGrievanceListDelegateDataSource->numberOfRows() == 1);
        QTRY_VERIFY(
            !CustomActivityIndicator::shared().isUserInteractionBlocked(child<QListView>(list, "tblViewGrievance")));
        QCOMPARE(service->requestCount("get-complaint-list"), 1);

        QList<Needle> secrets{{"token", token}, {"OTP", otp}, {"mistyped OTP", mistyped}};
        // Queued work runs first and the settings are then written out, because findings() reads
        // the file on disk and not the values in memory.
        QCoreApplication::processEvents();
        UserDefaults::standard().synchronize();
        // The stored user is where the profile is kept; the scan itself finds it there.
        QVERIFY(findings({identity.at(3)}, false).contains(UserDefaults::standard().fileName() + ": e-mail"));
        QStringList found = findings(secrets + identity, true);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));

        // Back to the dashboard, and logout from its side menu.
        navigation()->pop(false);
        QTRY_VERIFY(dashboard()->isVisible());
        Global::presentSideMenu(dashboard());
        // Queued before the tap, because choosing the logout entry brings up a question.
        AlertPresenter::setNextAnswer(QStringLiteral("Yes"));
        tapMenu(QStringLiteral("loginLogout"));
        // Compares with the login screen from the start of the session, so a newly created one
        // would not do.
        QTRY_COMPARE(navigation()->topViewController(), static_cast<ViewController*>(login));
        // The keyring answers on a later turn of the event loop. The checks on the erased token
        // have to wait until that write is answered.
        QTRY_VERIFY(!CredentialStore::shared().isWriting());
        QCoreApplication::processEvents();
        UserDefaults::standard().synchronize();

        // capturedLog still holds the lines of the whole session, so they are searched again along
        // with what logout added. The stored user's line gets no exception this time.
        found = findings(secrets + identity, false);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        QVERIFY(UserPreferences::dataForKey(QStringLiteral("userDetail")).isEmpty());
        // The token is erased by writing empty text. The last write is checked as well, because
        // stored would also be empty if nothing had ever been written.
        QCOMPARE(keyring->stored, QString());
        QCOMPARE(keyring->writes.last(), QString());
        QCOMPARE(CredentialStore::shared().token(), QString());
        // A new run reads nothing back.
        CredentialStore::shared().resetForTests();
        CredentialStore::shared().load();
        // load() gets its answer later. Before the store has settled, an empty token would not
        // show that the keyring is empty.
        QTRY_VERIFY(CredentialStore::shared().isSettled());
        QCOMPARE(CredentialStore::shared().token(), QString());
    }
};

// Written out in place of QTEST_MAIN because the test object needs the root's path and the
// environment has to be set before the QApplication exists. The locals are destroyed in reverse
// order: the test with its service, then the application, then the root folder with all that was
// written into it.
int main(int argc, char** argv)
{
    // Folders of this run only, made before anything reads them.
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        // XDG_CACHE_HOME, for example, gets the folder xdg_cache_home below the root.
        const QString folder = QDir(root.path()).filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        qputenv(name, folder.toUtf8());
    }
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestSecrets test(root.path());
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secrets.moc"
