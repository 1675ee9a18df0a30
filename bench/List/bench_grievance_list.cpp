// The grievance list with many rows, through its own view, model, data source and
// card delegate, against a bare QListView over the same model with uniform item sizes
// and the default delegate, in one run: the time from handing over the rows to the
// first painted frame, then a scroll through every row. The scroll takes a fixed
// number of frames spread evenly over the whole list, so that each frame brings
// rows never drawn before; a frame is the scroll, its paint and the events it causes.

#include "Base/RowListModel.h"
#include "BenchResult.h"
#include "Track/Core/TrackGrievanceModel.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "UI/ListDelegateDataSource.h"
#include "UI/RowHeightListView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double frameBudgetMs = 16.0;
constexpr double firstShowTarget = 2.0;
constexpr int scrollFrames = 1500;
constexpr int smoothFrames = 3000;

QList<TrackGrievanceModel> makeRows(int count)
{
    const QStringList names{
        "Sita Devi", "Ramesh Kumar Yadav",     "Anita",       "Mohammed Iqbal Shaikh", "Lakshmi Narayanan",
        "Priya",     "Gurpreet Singh Dhillon", "Fatima Begum"};
    const QStringList stations{"Kothrud Police Station", "Shivajinagar", "Andheri East Police Station, Mumbai",
                               "Sector 17", "Connaught Place Police Station, New Delhi"};
    const QString words = QStringLiteral(
        "the victim was made to work without wages for several months and was not allowed to leave the premises "
        "or to contact the family while the documents were kept by the employer ");
    QRandomGenerator random(20240611);
    QList<TrackGrievanceModel> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        TrackGrievanceModel row;
        row.grievanceId = QStringLiteral("GRV%1").arg(100000 + i);
        row.id = QString::number(i);
        row.victimName = names[random.bounded(names.size())];
        row.grievanceRelatedTo = random.bounded(2) ? QStringLiteral("Trafficking") : QStringLiteral("Child Labour");
        row.logingGrievanceFor = random.bounded(2) ? QStringLiteral("Self") : QStringLiteral("Other");
        row.grievanceLodgedOn = QStringLiteral("%1-06-2024").arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
        row.firNo = random.bounded(3) ? QString() : QStringLiteral("FIR/%1/2024").arg(random.bounded(9999));
        row.nearestPoliceStation = stations[random.bounded(stations.size())];
        row.addressOfVictim = words.left(20 + random.bounded(120)).trimmed();
        row.problem = random.bounded(4) ? words.left(random.bounded(words.size())).trimmed() : QString();
        row.status = random.bounded(5) ? QStringLiteral("1") : QStringLiteral("0");
        row.grievancestatus = QStringLiteral("Pending");
        rows.append(row);
    }
    return rows;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Figures {
    double firstShowMs = 0;
    double laidOutMs = 0;  // until every row has its place
    double relayoutMs = 0; // one more layout of every row, all measured or estimated
    std::vector<double> frames;
    std::vector<double> smoothFrames; // a finger's scroll over a few hundred rows
};

// Shows `view` in a phone-sized window; `fill` hands it the rows.
Figures measure(QListView* view, const std::function<void()>& fill)
{
    Figures figures;
    view->resize(375, 700);
    QElapsedTimer timer;
    timer.start();
    fill();
    view->show();
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    figures.firstShowMs = elapsedMs(timer);

    // A list laid out in batches keeps growing its scroll range until it is done.
    QScrollBar* bar = view->verticalScrollBar();
    for (int stable = 0, last = -1; stable < 3;) {
        QCoreApplication::processEvents();
        stable = bar->maximum() == last ? stable + 1 : 0;
        last = bar->maximum();
    }
    figures.laidOutMs = elapsedMs(timer);

    QElapsedTimer relayout;
    relayout.start();
    view->doItemsLayout();
    figures.relayoutMs = elapsedMs(relayout);

    // 40 px a frame, about 2,400 px a second, from the top down.
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int frame = 0; frame < smoothFrames; ++frame) {
        QElapsedTimer frameTimer;
        frameTimer.start();
        bar->setValue(bar->value() + 40);
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        figures.smoothFrames.push_back(elapsedMs(frameTimer));
    }

    const int maximum = bar->maximum();
    for (int frame = 1; frame <= scrollFrames; ++frame) {
        QElapsedTimer frameTimer;
        frameTimer.start();
        bar->setValue(int(qint64(maximum) * frame / scrollFrames));
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        figures.frames.push_back(elapsedMs(frameTimer));
    }
    return figures;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[size_t(fraction * double(values.size() - 1))];
}

void print(const char* label, const Figures& figures)
{
    std::printf("%-14s first show %8.1f ms, laid out %8.1f ms, another layout %6.1f ms\n", label, figures.firstShowMs,
                figures.laidOutMs, figures.relayoutMs);
    std::printf("%-14s frames through the whole list: median %5.2f ms, p99 %5.2f ms, slowest %6.2f ms\n", label,
                percentile(figures.frames, 0.5), percentile(figures.frames, 0.99), percentile(figures.frames, 1.0));
    std::printf("%-14s frames of a 40 px a frame scroll: median %5.2f ms, p99 %5.2f ms, slowest %6.2f ms\n", label,
                percentile(figures.smoothFrames, 0.5), percentile(figures.smoothFrames, 0.99),
                percentile(figures.smoothFrames, 1.0));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 100000;
    const QList<TrackGrievanceModel> rows = makeRows(count);
    std::printf("%d rows, %d scroll frames over the whole list\n", count, scrollFrames);

    // Warm-up: fonts, styles and the card's first layout are not part of either figure.
    {
        QListView warm;
        TrackGrievanceListDelegateDataSource source(rows.mid(0, 3), &warm, nullptr);
        warm.resize(375, 700);
        warm.show();
        QCoreApplication::processEvents();
        warm.viewport()->repaint();
    }

    auto bareView = std::make_unique<QListView>();
    bareView->setUniformItemSizes(true);
    RowListModel<TrackGrievanceModel> bareModel([](const TrackGrievanceModel& row) { return row.grievanceId; });
    const Figures bare = measure(bareView.get(), [&] {
        bareModel.setRows(rows);
        bareView->setModel(&bareModel);
    });
    bareView.reset();

    auto listView = std::make_unique<RowHeightListView>();
    ListDelegateDataSource::styleListView(listView.get());
    std::unique_ptr<TrackGrievanceListDelegateDataSource> source;
    const Figures list = measure(listView.get(), [&] {
        source = std::make_unique<TrackGrievanceListDelegateDataSource>(rows, listView.get(), nullptr);
    });

    print("bare list", bare);
    print("grievance list", list);
    const bool shown = printBenchResult("grievance list, first show against a bare list",
                                        list.firstShowMs / bare.firstShowMs, firstShowTarget, true);
    const bool smooth = printBenchResult("grievance list, slowest scroll frame against 16 ms",
                                         percentile(list.frames, 1.0) / frameBudgetMs, 1.0, true);
    source.reset();
    return shown && smooth ? 0 : 1;
}
