#include "Base/PrivatePaths.h"
#include "Base/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QFile::Permissions ownerOnly(bool folder)
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (folder)
        permissions |= QFile::ExeOwner;
    return permissions;
}

// What the file system holds, without the user's extra bits Qt reports.
QFile::Permissions stored(const QString& path)
{
    const QFile::Permissions all = QFileInfo(path).permissions();
    return all & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

} // namespace

// The settings file holds the user's name, e-mail and mobile: no one else may read it.
class TestUserDefaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ::umask(0); // the most permissive a desktop could have
        QCoreApplication::setOrganizationName("GrievanceHelpline");
        QCoreApplication::setApplicationName("tst_userdefaults");
    }

    void settingsFileStaysPrivateAcrossWrites()
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setKeyedValue("userDetail", QVariantMap{{"first_name", "Sita"}, {"email", "sita@example.org"}});
        const QString file = defaults.fileName();
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(stored(file), ownerOnly(false));
        QCOMPARE(stored(QFileInfo(file).absolutePath()), ownerOnly(true));
        // Each save replaces the file; the new one must not be wider.
        defaults.setKeyedValue("isUserLoggedIn", true);
        defaults.setKeyedValue("userDetail", QVariantMap{{"first_name", "Gita"}});
        QCOMPARE(stored(file), ownerOnly(false));
    }

    void existingFolderAndFileAreNarrowed()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("cache");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7775)));
        const QString file = QDir(folder).filePath("a");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(PrivatePaths::makeFolder(folder));
        QVERIFY(PrivatePaths::makeFile(file));
        QCOMPARE(stored(folder), ownerOnly(true));
        QCOMPARE(stored(file), ownerOnly(false));
        QVERIFY(!PrivatePaths::makeFolder(QString()));
    }
};

QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
