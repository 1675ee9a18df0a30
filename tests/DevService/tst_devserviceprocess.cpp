// The grievance-devservice executable as the run command starts it.

#include "DevService.h"
#include "HttpProbe.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using nlohmann::json;

namespace {
// Given to the process through its environment and to the cipher object in this test. Both sides
// must hold the same value, or neither could read what the other enciphered.
constexpr const char* kPassphrase = "processtestpassphrasex";

// Port 0 lets the system choose a free port. The probe closes when it goes out of scope, which
// frees the number for the service to listen on. If listening fails, serverPort() is 0 and
// initTestCase() stops the run.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

class TestDevServiceProcess : public QObject {
    Q_OBJECT

private:
    // Shared by all runs in this class: the second start finds the database that the first one
    // left here.
    QTemporaryDir dataDir;
    int port = 0;
    std::unique_ptr<QProcess> process;
    devservice::Options cipherOptions()
    {
        devservice::Options options;
        options.ivPassphrase = kPassphrase;
        return options;
    }
    // Only its cipher is used, with the passphrase the process gets.
    devservice::Server cipher{cipherOptions()};

    QString api(const char* endpoint) const { return QString("http://127.0.0.1:%1/api/%2").arg(port).arg(endpoint); }

    // Starts the executable on the shared port and folder. canReadLine() is true only once a whole
    // line has arrived, so a half-written address is never read. Returns false if the process does
    // not start, if 10 seconds pass without output, or if the first line is not the expected one.
    bool startService()
    {
        process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("GRIEVANCE_IV_PASSPHRASE", kPassphrase);
        process->setProcessEnvironment(env);
        process->start(DEVSERVICE_EXECUTABLE, {"--port", QString::number(port), "--data-dir", dataDir.path(), "--dev"});
        if (!process->waitForStarted())
            return false;
        // It prints its address once it listens.
        while (!process->canReadLine())
            if (!process->waitForReadyRead(10000))
                return false;
        return process->readLine().contains("listening on");
    }

    // Asks the process to end rather than killing it, and expects an orderly exit with code 0. A
    // failed check leaves only this helper, not the test that called it, though the test is still
    // marked as failed.
    void stopService()
    {
        process->terminate();
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dataDir.isValid());
        port = freePort();
        QVERIFY(port > 0);
    }

    void servesAndKeepsUsersAcrossRuns();
    void refusesBadArguments();
};

void TestDevServiceProcess::servesAndKeepsUsersAcrossRuns()
{
    QVERIFY(startService());
    QCOMPARE(getUrl(QString("http://127.0.0.1:%1/").arg(port)).status, 200);

    const std::string address = "9012345678";
    // One key serves both as access_token and as the key for the enciphered fields, so the service
    // can read each request from what the request itself brings.
    const std::string key = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
    const HttpAnswer sent = postJson(api("send-otp"), {{"emailormobile", cipher.encrypt(address, key)},
                                                       {"access_token", key},
                                                       {"usertye", "citizens"},
                                                       {"isresend", true}});
    QCOMPARE(sent.json.value("_resultflag", false), true);

    // Development mode: the OTP goes to the log in the data folder.
    QFile log(dataDir.filePath("otp.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Three fields also mean a single entry: two lines of three fields, split at blanks only,
    // would give five pieces, because the line break stays inside the middle one.
    const QList<QByteArray> fields = log.readAll().trimmed().split(' ');
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields[1].toStdString(), address);
    const std::string otp = fields[2].toStdString();
    QCOMPARE(int(otp.size()), 6);

    const HttpAnswer verified = postJson(api("verify-otp"), {{"emailormobile", cipher.encrypt(address, key)},
                                                             {"access_token", key},
                                                             {"otp", cipher.encrypt(otp, key)},
                                                             {"otp_type", ""}});
    QCOMPARE(verified.json.value("_resultflag", false), true);
    // The user id comes back enciphered under the request's key, while the token is used as it is.
    // The plain id is kept so that it can be enciphered again for the request after the restart.
    const std::string userId = cipher.decrypt(verified.json.value("userid", ""), key);
    const QString token = QString::fromStdString(verified.json.value("token", ""));
    QVERIFY(QFile::exists(dataDir.filePath("devservice.sqlite")));
    stopService();

    // The user and its token are still there after a restart.
    QVERIFY(startService());
    // Signed in by the token from the first run alone. No OTP is asked for again, so the answer
    // can only come from what was stored in the data folder.
    const HttpAnswer detail =
        postJson(api("get-user-detail"),
                 {{"language", "default"}, {"userid", cipher.encrypt(userId, key)}, {"access_token", key}}, token);
    QCOMPARE(detail.status, 200);
    QCOMPARE(cipher.decrypt(detail.json["userdetail"].value("mobile", ""), key), address);
    stopService();
}

void TestDevServiceProcess::refusesBadArguments()
{
    QProcess bad;
    bad.start(DEVSERVICE_EXECUTABLE, {"--port", "not-a-number"});
    // exitCode() means something only after the process has ended, so the wait comes first. The
    // code 2 sets refused arguments apart from the 0 of an orderly stop.
    QVERIFY(bad.waitForFinished(10000));
    QCOMPARE(bad.exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestDevServiceProcess)
#include "tst_devserviceprocess.moc"
