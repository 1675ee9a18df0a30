// Cold start of the app to its first painted frame (less the launch pause) and its peak
// memory at that moment, against a minimal Qt Widgets program showing one label, all run
// offscreen and interleaved in one run. The same program showing an empty window is measured
// too, for reference only. Also lists heavy modules the app has loaded by then.
//
// Each child prints what FirstPaintProbe reports (GRIEVANCE_BENCH_FIRST_PAINT) and quits.

#include "BenchResult.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

// LaunchSequence's pause before the first screen, fixed by the app; not part of the cost.
constexpr double appLaunchPauseMs = 2000.0;
constexpr double timeTarget = 1.5;
constexpr double memoryTarget = 1.3;

const char* const heavyModules[] = {"libQt6WebEngine", "libQt6Pdf", "libQt6Multimedia", "libQt6Quick", "libQt6Qml"};

struct Sample {
    double ms = 0;
    qint64 peakKiB = 0;
    QStringList heavy;
};

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::optional<Sample> runOnce(const QString& program, const QStringList& arguments, double pauseMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("GRIEVANCE_BENCH_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());

    const qint64 started = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }

    std::optional<Sample> sample;
    QStringList heavy;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first-paint ")) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 3)
                return std::nullopt;
            sample = Sample{double(fields[1].toLongLong() - started) / 1e6 - pauseMs, fields[2].toLongLong(), {}};
        } else if (line.startsWith("mapped ")) {
            const QString path = QString::fromUtf8(line.mid(7));
            const QString name = path.section(QLatin1Char('/'), -1);
            for (const char* module : heavyModules) {
                if (name.startsWith(QLatin1String(module)) && !heavy.contains(name))
                    heavy << name;
            }
        }
    }
    if (sample)
        sample->heavy = heavy;
    return sample;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Subject {
    const char* label;
    QString program;
    QStringList arguments;
    double pauseMs;
    std::vector<Sample> samples;

    std::optional<Sample> run() const { return runOnce(program, arguments, pauseMs); }
    template <class T> T medianOf(T Sample::*field) const
    {
        std::vector<T> values;
        for (const Sample& sample : samples)
            values.push_back(sample.*field);
        return median(values);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    const QString minimal = QStringLiteral(GRIEVANCE_MINIMAL_PATH);
    std::vector<Subject> subjects{{"app", QStringLiteral(GRIEVANCE_APP_PATH), {}, appLaunchPauseMs, {}},
                                  {"minimal", minimal, {}, 0, {}},
                                  {"minimal+text", minimal, {QStringLiteral("--text")}, 0, {}}};
    Subject& appSubject = subjects[0];
    Subject& minimalSubject = subjects[1];

    // One unmeasured run of each warms the page cache, so all start from the same state.
    for (const Subject& subject : subjects) {
        if (!subject.run()) {
            std::fprintf(stderr, "%s did not report its first paint\n", subject.label);
            return 2;
        }
    }

    std::printf("%4s", "run");
    for (const Subject& subject : subjects)
        std::printf(" %16s %16s", qPrintable(QLatin1String(subject.label) + QLatin1String(" ms")),
                    qPrintable(QLatin1String(subject.label) + QLatin1String(" KiB")));
    std::printf("\n");
    for (int i = 0; i < repetitions; ++i) {
        // Rotating the order keeps drift (load, caches) from favouring one program.
        std::vector<std::optional<Sample>> round(subjects.size());
        for (size_t k = 0; k < subjects.size(); ++k) {
            const size_t which = (k + size_t(i)) % subjects.size();
            round[which] = subjects[which].run();
            if (!round[which]) {
                std::fprintf(stderr, "Run %d: %s did not report its first paint\n", i + 1, subjects[which].label);
                return 2;
            }
        }
        std::printf("%4d", i + 1);
        for (size_t k = 0; k < subjects.size(); ++k) {
            subjects[k].samples.push_back(*round[k]);
            std::printf(" %16.1f %16lld", round[k]->ms, static_cast<long long>(round[k]->peakKiB));
        }
        std::printf("\n");
    }

    // Measured against the window showing one label: the least a first screen with text costs.
    const Subject& text = subjects[2];
    const double timeRatio = appSubject.medianOf(&Sample::ms) / text.medianOf(&Sample::ms);
    const double memoryRatio = double(appSubject.medianOf(&Sample::peakKiB)) / double(text.medianOf(&Sample::peakKiB));
    std::printf("\nmedians over %d runs (the app less its %.0f ms launch pause)\n", repetitions, appLaunchPauseMs);
    for (const Subject& subject : subjects)
        std::printf("  %-13s %8.1f ms %9lld KiB\n", subject.label, subject.medianOf(&Sample::ms),
                    static_cast<long long>(subject.medianOf(&Sample::peakKiB)));
    std::printf("app / minimal (reference): time %.2f, peak memory %.2f\n",
                appSubject.medianOf(&Sample::ms) / minimalSubject.medianOf(&Sample::ms),
                double(appSubject.medianOf(&Sample::peakKiB)) / double(minimalSubject.medianOf(&Sample::peakKiB)));
    QStringList heavy;
    for (const Sample& sample : appSubject.samples) {
        for (const QString& name : sample.heavy) {
            if (!heavy.contains(name))
                heavy << name;
        }
    }
    std::printf("heavy modules loaded at the app's first paint: %s\n",
                heavy.isEmpty() ? "none" : qPrintable(heavy.join(QStringLiteral(", "))));

    const bool fast = printBenchResult("start-up, first frame against a one-label window", timeRatio, timeTarget, true);
    const bool small =
        printBenchResult("start-up, peak memory against a one-label window", memoryRatio, memoryTarget, true);
    const bool met = fast && small && heavy.isEmpty();
    return met ? 0 : 1;
}
