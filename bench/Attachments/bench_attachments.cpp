// Five photos of 12 megapixels (JPEG, about 4 MB each, made here) attached to step 6 from the
// photo library and sent with the wizard's draft to the in-process local service. Reports the
// peak resident growth over the whole run and, per photo, the time until its row shows
// against the time QImageReader takes to decode that photo alone, in the same run.

#include "App/AppDelegate.h"
#include "Base/Log.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Platform/AnimationSettings.h"
#include "Platform/NavigationController.h"
#include "RegisterGrievance/DocumentSources.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/Global.h"
#include "UI/UICustomNavigationController.h"
#include "support/DevServiceFixture.h"

#include "ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// A 4000 x 3000 picture with detail enough that a JPEG of it weighs about 4 MB.
bool makePhoto(const QString& path, int seed)
{
    // At four bytes a pixel the decoded picture takes 4000 x 3000 x 4 = 48,000,000 bytes, about 46
    // MB as the report counts them, so one whole copy fits under the 64 MB limit and two do not.
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One noise value from 0 to 47 shifts all three channels of the pixel, and the mask
            // wraps sums past 255: at x = 3999 with noise 47, red is 249 + 47 = 296, stored as 40.
            const int noise = int(random.bounded(48));
            line[x] = qRgb((x / 16 + noise) & 0xff, (y / 12 + noise) & 0xff, ((x + y) / 24 + noise) & 0xff);
        }
    }
    // The quality that lands between 3.6 and 4.0 MB (under the documents' 4 MB limit).
    for (int quality = 80; quality >= 20; quality -= 5) {
        if (!image.save(path, "JPG", quality))
            return false;
        const qint64 size = QFileInfo(path).size();
        // The first quality at or under 4,000,000 bytes ends the search. A lower one would only
        // shrink the file further, so a result under 2,000,000 is refused at once.
        if (size <= 4000000)
            return size >= 2000000;
    }
    return false;
}

// Answers a photo request at once, inside the call, with a null image and the path in `next`, so
// no dialog takes part in the timing.
class BenchSources : public DocumentSources {
public:
    // Must hold the photo's path before each pick; the main loop sets it.
    QString next;
    void pickPhoto(QWidget*, Completion completion) override { completion({QImage(), next, QString()}); }
};

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: index 2 of 4.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Text that is not a number parses as 0 and is raised to one round.
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    Log::setSink([](const QString&) {});
    AnimationSettings::setAnimationsEnabled(false);

    QTemporaryDir dir;
    QStringList photos;
    for (int i = 0; i < 5; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!makePhoto(path, 100 + i)) {
            out << "cannot make the photos\n";
            return 1;
        }
        photos << path;
    }
    out << "photo sizes (bytes):";
    for (const QString& path : std::as_const(photos))
        out << ' ' << QFileInfo(path).size();
    out << '\n';

    DevServiceFixture service;
    const QVariantMap fields{
        {"first_name", "Asha"}, {"last_name", "Patil"}, {"email", "bench@example.in"}, {"mobile", "9876543210"}};
    // The account comes first because both the token and the stored record need its id.
    const QString id = service.createUser("bench@example.in", fields);
    QVariantMap stored = fields;
    stored.insert("id", id);
    stored.insert("token", service.tokenForUser(id));
    UserModel(stored).saveUserDetail();
    UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), true);
    BenchSources sources;
    // Hands over the address of a local object, which is why the pointer is cleared again before
    // main returns.
    DocumentSources::setForTesting(&sources);

    AppDelegate app;
    app.didFinishLaunching();
    std::vector<double> ratios;
    std::vector<double> growths;
    for (int round = 0; round < rounds; ++round) {
        auto* wizard = instantiateFromStoryboard<RegisterGrievanceContainerViewController>(
            AppStoryboard::registerGrievanceContainer);
        Global::rootNavigationController()->push(wizard, false);
        QCoreApplication::processEvents();
        wizard->removeCurrentStep();
        wizard->wizard.setCurrentStep(5);
        wizard->showSelectedStep();
        auto* details = wizard->findChild<GrievanceDetailsViewController*>();
        QElapsedTimer wait;
        wait.start();
        // Lets the step's own requests finish before the baseline is read, but goes on after 10
        // seconds regardless.
        while (details->apiCallingCount > 0 && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        const qint64 baseline = statusKiB("VmRSS");
        // Without the reset, VmHWM would still hold the peak of making the photos or of an earlier
        // round.
        resetPeakResident();
        for (const QString& path : std::as_const(photos)) {
            QElapsedTimer decode;
            decode.start();
            QImage decoded = QImageReader(path).read();
            const double decodeMs = double(decode.nsecsElapsed()) / 1e6;
            // Frees the reference picture so that it is not resident beside whatever the app
            // allocates for the same photo.
            decoded = QImage();

            sources.next = path;
            const int before = int(details->documentRows().size());
            QElapsedTimer row;
            row.start();
            details->presentPicker(1, nullptr);
            // A row counts as shown once the number of rows changes. If that takes the full 30
            // seconds, a 100 ms decode gives a ratio of 300, far past the limit of 2.
            while (details->documentRows().size() == before && row.elapsed() < 30000)
                QCoreApplication::processEvents();
            ratios.push_back(double(row.nsecsElapsed()) / 1e6 / decodeMs);
        }
        wizard->confirmSaveAsDraft();
        QElapsedTimer send;
        send.start();
        while (CustomActivityIndicator::shared().isUserInteractionBlocked(wizard) && send.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Read after the wait for the send, so the peak covers attaching and sending alike.
        const qint64 peak = statusKiB("VmHWM");
        growths.push_back(double(peak - baseline) / 1024.0);
        out << "round " << round + 1 << ": peak growth " << QString::number(growths.back(), 'f', 1) << " MB, "
            << service.requestCount("grivience-registration") << " sends\n";
        wizard->popWizard();
        QCoreApplication::processEvents();
        // processEvents alone does not run deferred deletes here, outside a running event loop.
        // Sending them explicitly lets the old wizard's memory go before the next baseline.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DocumentSources::setForTesting(nullptr);
    // There is at least one round of five photos, so the range is never empty.
    const double worstRatio = *std::max_element(ratios.begin(), ratios.end());
    out << "row time / decode time: median " << QString::number(median(ratios), 'f', 3) << ", worst "
        << QString::number(worstRatio, 'f', 3) << " (limit 2)\n";
    out << "peak memory growth: median " << QString::number(median(growths), 'f', 1) << " MB (limit 64)\n";
    // One slow photo is enough to miss the time limit, while memory is judged by its median. Exit
    // code 2 means a missed limit, 1 that the photos could not be made.
    return worstRatio < 2.0 && median(growths) < 64 ? 0 : 2;
}
