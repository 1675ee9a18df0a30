// Throughput and peak memory of a large multipart upload: WShandler.upload
// against `curl -F`, both to the same in-process local service, which keeps
// only the sizes of large parts.

#include "Base/AppConfig.h"
#include "Base/Log.h"
#include "Network/WShandler.h"

#include "DevService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

extern char** environ;

namespace {

// A memory field of /proc/self/status ("VmHWM", "VmRSS") in KiB.
qint64 statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Lets the next phase measure its own peak (Linux 4.0 and later).
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool writeFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(20240601);
    generator.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
    for (qint64 written = 0; written < bytes; written += chunk.size()) {
        const qint64 length = qMin<qint64>(chunk.size(), bytes - written);
        if (file.write(chunk.constData(), length) != length)
            return false;
    }
    return true;
}

struct Run {
    double seconds = 0;
    qint64 peakKiB = 0; // growth for the app, whole process for curl
    size_t receivedBytes = 0;
    bool ok = false;
};

size_t receivedDocumentBytes(const devservice::Server& server)
{
    const auto requests = server.requestsTo("grivience-registration");
    if (requests.empty())
        return 0;
    for (const auto& part : requests.back().parts) {
        if (part.name == "document[0]")
            return part.size;
    }
    return 0;
}

Run uploadWithApp(const QString& url, const QString& path, devservice::Server& server)
{
    server.clearRequests();
    DocumentModel document;
    document.url = QUrl::fromLocalFile(path);
    document.title = QStringLiteral("large");
    document.type = QStringLiteral("bin");
    document.key = QStringLiteral("document[0]");
    document.mimeType = QStringLiteral("application/octet-stream");
    const QVariantMap params{{QStringLiteral("grievance_data"), QVariantMap{{QStringLiteral("language"), "default"}}}};

    resetPeakResident();
    const qint64 before = statusKiB("VmRSS");
    Run run;
    bool done = false;
    QElapsedTimer timer;
    timer.start();
    WShandler::shared().upload(url, params, {document}, nullptr, [&](const QVariantMap&, int status) {
        run.seconds = double(timer.nsecsElapsed()) / 1e9;
        run.ok = status == 200;
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.peakKiB = statusKiB("VmHWM") - before;
    run.receivedBytes = receivedDocumentBytes(server);
    return run;
}

Run uploadWithCurl(const QString& url, const QString& path, devservice::Server& server)
{
    server.clearRequests();
    const QByteArray field = "grievance_data={\"language\":\"default\"}";
    const QByteArray file = "document[0]=@" + path.toUtf8() + ";type=application/octet-stream;filename=large.bin";
    const QByteArray target = url.toUtf8();
    std::vector<char*> argv = {const_cast<char*>("curl"),
                               const_cast<char*>("-sS"),
                               const_cast<char*>("-o"),
                               const_cast<char*>("/dev/null"),
                               const_cast<char*>("-H"),
                               const_cast<char*>("Expect:"),
                               const_cast<char*>("-F"),
                               const_cast<char*>(field.constData()),
                               const_cast<char*>("-F"),
                               const_cast<char*>(file.constData()),
                               const_cast<char*>(target.constData()),
                               nullptr};
    Run run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = usage.ru_maxrss;
    run.receivedBytes = receivedDocumentBytes(server);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    const qint64 bytes = megabytes * 1024 * 1024;
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bin"));
    if (!dir.isValid() || !writeFile(path, bytes)) {
        out << "cannot write the test file\n";
        return 1;
    }

    devservice::Server server;
    if (server.start() == 0) {
        out << "cannot start the local service\n";
        return 1;
    }
    const QString url = QString::fromStdString(server.apiUrl()) + QStringLiteral("grivience-registration");
    AppConfig::setApiBaseURLOverride(QString::fromStdString(server.apiUrl()));
    // The upload writes a progress line for every report; keep them off the terminal.
    Log::setSink([](const QString&) {});

    // One small warm-up each, so connection set-up and plugin loading are not timed.
    const QString warmPath = dir.filePath(QStringLiteral("warm.bin"));
    writeFile(warmPath, 1 << 20);
    uploadWithApp(url, warmPath, server);
    uploadWithCurl(url, warmPath, server);

    const Run appRun = uploadWithApp(url, path, server);
    const Run curlRun = uploadWithCurl(url, path, server);
    Log::setSink({});
    server.stop();

    const auto mbps = [megabytes](const Run& run) { return run.seconds > 0 ? double(megabytes) / run.seconds : 0; };
    out << QStringLiteral("file: %1 MiB\n").arg(megabytes);
    out << QStringLiteral("WShandler.upload: %1 s, %2 MiB/s, peak memory growth %3 MiB, received %4 bytes, %5\n")
               .arg(appRun.seconds, 0, 'f', 2)
               .arg(mbps(appRun), 0, 'f', 1)
               .arg(double(appRun.peakKiB) / 1024, 0, 'f', 1)
               .arg(appRun.receivedBytes)
               .arg(appRun.ok ? "ok" : "FAILED");
    out << QStringLiteral(
               "curl -F:          %1 s, %2 MiB/s, peak memory (whole process) %3 MiB, received %4 bytes, %5\n")
               .arg(curlRun.seconds, 0, 'f', 2)
               .arg(mbps(curlRun), 0, 'f', 1)
               .arg(double(curlRun.peakKiB) / 1024, 0, 'f', 1)
               .arg(curlRun.receivedBytes)
               .arg(curlRun.ok ? "ok" : "FAILED");
    if (mbps(curlRun) > 0)
        out << QStringLiteral("throughput ratio app/curl: %1\n").arg(mbps(appRun) / mbps(curlRun), 0, 'f', 2);
    return appRun.ok && curlRun.ok && appRun.receivedBytes == size_t(bytes) && curlRun.receivedBytes == size_t(bytes)
               ? 0
               : 1;
}
