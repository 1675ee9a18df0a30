/*
 * Tests the screen catalogue: names by index, a new screen per request, and the fatal stop for a
 * screen that is not registered. That stop ends the process, so the test starts its own executable
 * again with the case named in an environment variable. The child's main sees the variable and
 * runs only that case, while the parent checks how the child ended and what it wrote to standard
 * error.
 */
#include "UI/AppStoryboard.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

namespace Screens {
// Lies in a namespace on purpose of the lookup: the catalogue is asked for the bare class name,
// without "Screens::".
class CatalogueTestViewController : public QWidget {};
} // namespace Screens
class OtherTestViewController : public QWidget {};

// Registered for profile alone; the "wrongCase" run relies on login not having it.
REGISTER_SCREEN(AppStoryboard::profile, Screens::CatalogueTestViewController)

namespace {
const char* const deathEnv = "APPSTORYBOARD_DEATH_CASE";

// Runs in the child process: requests a screen that nobody registered.
int runDeathCase(const QByteArray& which)
{
    if (which == "unknown")
        delete instantiateFromStoryboard<OtherTestViewController>(AppStoryboard::profile);
    else if (which == "wrongCase")
        delete instantiateFromStoryboard<Screens::CatalogueTestViewController>(AppStoryboard::login);
    // Reached only when the request came back, and the normal exit then fails the parent's check
    // for a crash.
    return 0;
}
} // namespace

class TestAppStoryboard : public QObject {
    Q_OBJECT
private slots:
    void storyboardNames_data();
    void storyboardNames();
    void knownScreenIsNewEachTime();
    void unknownScreenStopsTheApp_data();
    void unknownScreenStopsTheApp();
};

void TestAppStoryboard::storyboardNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "Main";
    QTest::newRow("login") << 1 << "Login";
    QTest::newRow("contactUs") << 7 << "ContactUs";
    QTest::newRow("container") << 8 << "RegisterGrievanceContainer";
    QTest::newRow("residential") << 13 << "VictimResidentialAddress";
    QTest::newRow("last") << 19 << "ShowDocument";
    // The indexes run from 0 to 19, so 20 is the first one past the end and has an empty name.
    QTest::newRow("out of range") << 20 << "";
}

void TestAppStoryboard::storyboardNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(AppStoryboardCatalogue::storyboardName(static_cast<AppStoryboard>(index)), name);
}

void TestAppStoryboard::knownScreenIsNewEachTime()
{
    QVERIFY(AppStoryboardCatalogue::contains(AppStoryboard::profile, "CatalogueTestViewController"));
    std::unique_ptr<Screens::CatalogueTestViewController> first(
        instantiateFromStoryboard<Screens::CatalogueTestViewController>(AppStoryboard::profile));
    // Both screens are alive at the same time, so the second cannot get the address of a freed
    // first one and the comparison means something.
    std::unique_ptr<Screens::CatalogueTestViewController> second(
        instantiateFromStoryboard<Screens::CatalogueTestViewController>(AppStoryboard::profile));
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(first.get() != second.get());
}

void TestAppStoryboard::unknownScreenStopsTheApp_data()
{
    QTest::addColumn<QByteArray>("which");
    QTest::addColumn<QString>("message");
    // The message carries the storyboard's name, "Profile", not the enum's spelling "profile".
    QTest::newRow("unknown class") << QByteArray("unknown") << "\"OtherTestViewController\" in storyboard \"Profile\"";
    QTest::newRow("known class, other case")
        << QByteArray("wrongCase") << "\"CatalogueTestViewController\" in storyboard \"Login\"";
}

void TestAppStoryboard::unknownScreenStopsTheApp()
{
    QFETCH(QByteArray, which);
    QFETCH(QString, message);
    QProcess child;
    // The child keeps the parent's environment, so library paths and Qt settings still apply, and
    // gets one variable more.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(deathEnv, QString::fromLatin1(which));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    // An abort counts as a crash, while leaving with an error code would be a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(child.readAllStandardError().contains(message.toUtf8()), "the fatal message names the screen");
}

int main(int argc, char** argv)
{
    // Asked before anything else, or the child would run the whole suite and start children of its
    // own.
    const QByteArray which = qgetenv(deathEnv);
    if (!which.isEmpty())
        return runDeathCase(which);
    QApplication app(argc, argv);
    TestAppStoryboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appstoryboard.moc"
