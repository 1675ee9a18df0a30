// Throughput and peak memory of a large multipart upload: WShandler.upload
// against `curl -F`, both to the same local service, once served from a thread
// of this process (which keeps only the sizes of large parts) and once from a
// process of its own. Runs alternate between the two clients; the ratio is the
// median of the runs' ratios.
//   bench_upload [megabytes] [runs]

#include "Base/AppConfig.h"
#include "Base/Log.h"
#include "Network/WShandler.h"

#include "BenchResult.h"
#include "DevService.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// POSIX leaves this declaration to the program; curl is started with the same environment as the
// benchmark.
extern char** environ;

namespace {

// Writes one random block of 1 MiB over and over, so memory use does not depend on the file's
// size.
bool writeFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Can start uninitialized because the fill below covers all of it: 1,048,576 / 4 = 262,144
    // values of four bytes.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(20240601);
    generator.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
    for (qint64 written = 0; written < bytes; written += chunk.size()) {
        // Cuts the last block to what is left. For 1.5 MiB the loop writes 1 MiB, then 0.5 MiB,
        // and stops with the counter at 2 MiB.
        const qint64 length = qMin<qint64>(chunk.size(), bytes - written);
        if (file.write(chunk.constData(), length) != length)
            return false;
    }
    return true;
}

// The result of one upload. The defaults describe a failure, so a function that returns early
// reports no speed and `ok` false.
struct Run {
    double seconds = 0;
    qint64 peakKiB = 0; // growth for the app, whole process for curl
    size_t receivedBytes = 0;
    bool ok = false;
};

// The size of the document as the service in this process received it, or 0 when there is no such
// service, request or part. It relies on the caller clearing the requests before each upload;
// otherwise an earlier upload could be counted in place of one that never arrived.
size_t receivedDocumentBytes(const devservice::Server* server)
{
    if (!server)
        return 0;
    const auto requests = server->requestsTo("grivience-registration");
    if (requests.empty())
        return 0;
    for (const auto& part : requests.back().parts) {
        if (part.name == "document[0]")
            return part.size;
    }
    return 0;
}

// Runs one upload to its end before returning, although the handler works asynchronously. Memory
// is reported as growth, since this process already holds Qt and the benchmark itself.
Run uploadWithApp(const QString& url, const QString& path, devservice::Server* server)
{
    if (server)
        server->clearRequests();
    UploadPart document;
    document.filePath = path;
    document.fileName = QStringLiteral("large.bin");
    // The same part name as in the curl command, and the one receivedDocumentBytes looks for.
    document.key = QStringLiteral("document[0]");
    document.mimeType = QStringLiteral("application/octet-stream");
    const QVariantMap params{{QStringLiteral("grievance_data"), QVariantMap{{QStringLiteral("language"), "default"}}}};

    resetPeakResident();
    const qint64 before = statusKiB("VmRSS");
    Run run;
    bool done = false;
    QElapsedTimer timer;
    timer.start();
    // The callback captures locals by reference, so this function must not return before it has
    // run. It takes the time itself, which leaves the loop's way out off the clock.
    WShandler::shared().upload(url, params, {document}, nullptr, [&](const QVariantMap&, int status) {
        run.seconds = double(timer.nsecsElapsed()) / 1e9;
        run.ok = status == 200;
        done = true;
    });
    // Sleeps between events instead of spinning, which would take processor time from the service
    // thread. The loop ends only through the callback, so that has to come on failure too.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // With the service in this process, its memory is part of this growth as well.
    run.peakKiB = statusKiB("VmHWM") - before;
    run.receivedBytes = receivedDocumentBytes(server);
    return run;
}

// Sends the same two form fields with curl. The time includes starting the process, and the memory
// is the child's whole peak.
Run uploadWithCurl(const QString& url, const QString& path, devservice::Server* server)
{
    if (server)
        server->clearRequests();
    const QByteArray field = "grievance_data={\"language\":\"default\"}";
    // The "@" makes curl read the part from the file. These byte arrays must outlive the spawn
    // call, because the argument list holds only pointers into them.
    const QByteArray file = "document[0]=@" + path.toUtf8() + ";type=application/octet-stream;filename=large.bin";
    const QByteArray target = url.toUtf8();
    // The empty "Expect:" removes that header, so curl does not pause for the server's go-ahead
    // before sending the body. The closing null pointer marks the end of the list.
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
    // wait4 returns the resource usage of this one child, and on Linux ru_maxrss is in KiB, the
    // unit of `peakKiB`.
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    // The exit status means something only after a normal exit, so a curl ended by a signal counts
    // as failed.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = usage.ru_maxrss;
    run.receivedBytes = receivedDocumentBytes(server);
    return run;
}

// Averages the two middle values of an even count: 1, 2, 4, 9 gives 3. An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The stand-in service as its own process on an ephemeral port; its API address, or "" when it did not start.
QString startServiceProcess(QProcess& process, const QString& dataDir)
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 leaves the choice to the system, so the real address has to be read from the
    // service's output.
    process.start(QStringLiteral(GRIEVANCE_DEVSERVICE_PATH),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), dataDir});
    if (!process.waitForStarted(10000))
        return {};
    QByteArray output;
    // Output may arrive in pieces, so it is gathered until a whole line is there. The wait also
    // ends when the process exits or stays silent for 10 seconds.
    while (!output.contains('\n') && process.waitForReadyRead(10000))
        output += process.readAllStandardOutput();
    const qsizetype at = output.indexOf("http://");
    if (at < 0)
        return {};
    return QString::fromUtf8(output.mid(at, output.indexOf('\n', at) - at).trimmed()) + QStringLiteral("api/");
}

// The results of one service set-up. The three lists grow together, one entry a run.
struct Series {
    const char* name;
    QString url;
    // Not owned. Null means the service runs in its own process, where received sizes cannot be
    // looked up.
    devservice::Server* server;
    std::vector<double> ratios;
    std::vector<double> appMiBps;
    std::vector<double> curlMiBps;
    qint64 appPeakKiB = 0;
    bool ok = true;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? qMax<qint64>(1, QByteArray(argv[1]).toLongLong()) : 200;
    const int runs = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 5;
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
    QProcess serviceProcess;
    // The service keeps its data in the temporary directory. `serviceProcess` is declared after
    // `dir`, so on an early return it is destroyed, and the process killed, before the directory
    // is removed.
    const QString separateApi = startServiceProcess(serviceProcess, dir.path());
    if (separateApi.isEmpty()) {
        out << "cannot start the local service as a process\n";
        return 1;
    }
    const QString endpoint = QStringLiteral("grivience-registration");
    AppConfig::setApiBaseURLOverride(QString::fromStdString(server.apiUrl()));
    // The upload writes progress lines; keep them off the terminal.
    Log::setSink([](const QString&) {});

    std::vector<Series> series{
        {"upload, service in this process",
         QString::fromStdString(server.apiUrl()) + endpoint,
         &server,
         {},
         {},
         {},
         0,
         true},
        {"upload, service in its own process", separateApi + endpoint, nullptr, {}, {}, {}, 0, true}};

    // One small warm-up each, so connection set-up and plugin loading are not timed.
    const QString warmPath = dir.filePath(QStringLiteral("warm.bin"));
    writeFile(warmPath, 1 << 20);
    // The results are dropped, so nothing of the warm-up enters the medians.
    for (Series& s : series) {
        uploadWithApp(s.url, warmPath, s.server);
        uploadWithCurl(s.url, warmPath, s.server);
    }

    // Works from the nominal file size: 200 MiB in 0.5 s is 400 MiB/s. A run without a time gives
    // 0 instead of a division by zero.
    const auto mbps = [megabytes](const Run& run) { return run.seconds > 0 ? double(megabytes) / run.seconds : 0; };
    // A success report is not enough where the size can be checked: the document must have arrived
    // to the byte. Without a server pointer, only the client's own result counts.
    const auto received = [bytes](const Run& run, const devservice::Server* s) {
        return run.ok && (!s || run.receivedBytes == size_t(bytes));
    };
    out << QStringLiteral("file: %1 MiB, %2 runs\n").arg(megabytes).arg(runs);
    out.flush();
    for (int i = 0; i < runs; ++i) {
        for (Series& s : series) {
            // Alternating which client goes first keeps drift from favouring one.
            Run appRun;
            Run curlRun;
            if (i % 2 == 0) {
                appRun = uploadWithApp(s.url, path, s.server);
                curlRun = uploadWithCurl(s.url, path, s.server);
            } else {
                curlRun = uploadWithCurl(s.url, path, s.server);
                appRun = uploadWithApp(s.url, path, s.server);
            }
            // One failed or short upload marks the series for good, however well later runs go.
            s.ok = s.ok && received(appRun, s.server) && received(curlRun, s.server);
            s.appPeakKiB = qMax(s.appPeakKiB, appRun.peakKiB);
            s.appMiBps.push_back(mbps(appRun));
            s.curlMiBps.push_back(mbps(curlRun));
            // Pairs two uploads made back to back, so a slow spell of the machine tends to touch
            // both. 300 MiB/s against 400 gives 0.75; a curl run without a speed gives 0.
            s.ratios.push_back(mbps(curlRun) > 0 ? mbps(appRun) / mbps(curlRun) : 0);
            out << QStringLiteral("run %1, %2: WShandler.upload %3 MiB/s (peak memory growth %4 MiB, %5), "
                                  "curl -F %6 MiB/s (%7), ratio %8\n")
                       .arg(i + 1)
                       .arg(QLatin1String(s.name))
                       .arg(mbps(appRun), 0, 'f', 1)
                       .arg(double(appRun.peakKiB) / 1024, 0, 'f', 1)
                       .arg(received(appRun, s.server) ? "ok" : "FAILED")
                       .arg(mbps(curlRun), 0, 'f', 1)
                       .arg(received(curlRun, s.server) ? "ok" : "FAILED")
                       .arg(s.ratios.back(), 0, 'f', 2);
            out.flush();
        }
    }
    Log::setSink({});
    server.stop();
    serviceProcess.terminate();
    serviceProcess.waitForFinished(5000);

    bool allOk = true;
    for (const Series& s : series) {
        out << QStringLiteral("%1: medians WShandler.upload %2 MiB/s, curl %3 MiB/s; peak memory growth %4 MiB\n")
                   .arg(QLatin1String(s.name))
                   .arg(median(s.appMiBps), 0, 'f', 1)
                   .arg(median(s.curlMiBps), 0, 'f', 1)
                   .arg(double(s.appPeakKiB) / 1024, 0, 'f', 1);
        out.flush();
        if (!s.ok)
            out << s.name << ": an upload FAILED or arrived short\n";
        out.flush();
        // The ratio is the app's speed over curl's: 1 means equal, and 0.8 is four fifths of
        // curl's speed.
        const bool met = printBenchResult(s.name, median(s.ratios), 0.8, false);
        // The result line is printed before this, so a failure in the first series does not hide
        // the second.
        allOk = allOk && s.ok && met;
    }
    return allOk ? 0 : 1;
}
