// A grievance list long enough that rows are only estimated until they come into
// view: after a jump far down, or a new width, the rows in view have the heights
// their cards need and follow one another, and a tap still opens the right row.

#include "Track/Core/TrackGrievanceModel.h"
#include "Track/TrackGrievanceListCell.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "UI/ListDelegateDataSource.h"
#include "UI/RowHeightListView.h"
#include "UI/TblViewDelegate.h"

#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Builds rows from their index alone, so the same count gives the same list on every run. Text
// lengths vary from row to row, which gives the cards differing heights and makes a wrong estimate
// show.
QList<TrackGrievanceModel> longList(int count)
{
    const QString words = QStringLiteral(
        "the victim was made to work without wages for several months and was not allowed to leave the premises ");
    QList<TrackGrievanceModel> rows;
    for (int i = 0; i < count; ++i) {
        TrackGrievanceModel row;
        row.grievanceId = QStringLiteral("GRV%1").arg(100000 + i);
        row.id = QString::number(i);
        row.victimName = i % 3 ? QStringLiteral("Sita Devi") : QStringLiteral("Mohammed Iqbal Shaikh Abdul Rahman");
        row.grievanceRelatedTo = QStringLiteral("Trafficking");
        row.logingGrievanceFor = QStringLiteral("Self");
        row.grievanceLodgedOn = QStringLiteral("12-06-2024");
        row.nearestPoliceStation = QStringLiteral("Kothrud Police Station");
        // Cuts between 20 and 99 characters from the sentence, before trimming: row 1 gets 57, row
        // 2 gets 94, row 3 gets 51. The sentence is longer than 99, so the cut never runs out of
        // text.
        row.addressOfVictim = words.left(20 + (i * 37) % 80).trimmed();
        // Every fourth row has no problem text: a card of quite another height.
        row.problem = i % 4 ? words.left((i * 53) % words.size()).trimmed() : QString();
        row.status = QStringLiteral("1");
        row.grievancestatus = QStringLiteral("Pending");
        rows.append(row);
    }
    return rows;
}

// Keeps the row of every selection in order, so a missing, doubled or wrong callback shows when
// the whole list is compared.
struct Taps : TblViewDelegate {
    QList<int> selected;
    void didSelectWithTbl(QAbstractScrollArea*, const IndexPath& indexPath) override { selected.append(indexPath.row); }
};

// Handling one event can post another, such as a layout after a resize, so the queue is run
// several times before geometry is read.
void settle()
{
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

class TestTrackLongList : public QObject {
    Q_OBJECT
private slots:
    void rowsInViewHaveTheirOwnHeights_data()
    {
        QTest::addColumn<double>("scrolledTo"); // of the way down
        QTest::addColumn<int>("width");         // 0: as opened
        QTest::newRow("the first screen") << 0.0 << 0;
        QTest::newRow("a third of the way") << 0.33 << 0;
        QTest::newRow("near the end") << 0.97 << 0;
        QTest::newRow("the end") << 1.0 << 0;
        QTest::newRow("half way, then wider") << 0.5 << 700;
    }
    void rowsInViewHaveTheirOwnHeights()
    {
        QFETCH(double, scrolledTo);
        QFETCH(int, width);
        const QList<TrackGrievanceModel> rows = longList(3000);
        RowHeightListView view;
        ListDelegateDataSource::styleListView(&view);
        view.resize(375, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Declared after the view and before the source, so that the source, which is given
        // pointers to both, is destroyed first.
        Taps taps;
        TrackGrievanceListDelegateDataSource source(rows, &view, &taps);
        settle();
        QScrollBar* bar = view.verticalScrollBar();
        // The maximum is read after settling, once the rows are in place. The fraction is of the
        // scroll range, not of the row count.
        bar->setValue(int(bar->maximum() * scrolledTo));
        settle();
        if (width > 0) {
            view.resize(width, 700);
            settle();
        }

        // Read after any resize, and from the viewport, because that is the width the rows are
        // laid out in.
        const int rowWidth = view.viewport()->width();
        const QModelIndex top = view.indexAt(QPoint(1, 0));
        QVERIFY(top.isValid());
        int shown = 0;
        for (int row = top.row(); row < rows.size(); ++row) {
            const QRect rect = view.visualRect(view.model()->index(row, 0));
            if (rect.top() >= view.viewport()->height())
                break;
            ++shown;
            // A fresh cell measures the row outside the list, so the expected height owes nothing
            // to heights the view has stored or estimated.
            TrackGrievanceListCell alone;
            alone.configureTrackGrievanceCell(rows.at(row));
            QCOMPARE(rect.height(), alone.heightForWidth(rowWidth));
            // QRect::bottom() is top + height - 1, so a row at 0 with height 200 ends at 199 and
            // the next must start at 200. The first row is skipped because its predecessor is out
            // of view.
            if (row > top.row())
                QCOMPARE(rect.top(), view.visualRect(view.model()->index(row - 1, 0)).bottom() + 1);
        }
        QVERIFY(shown >= 1);
        if (scrolledTo == 1.0)
            QCOMPARE(view.visualRect(view.model()->index(int(rows.size()) - 1, 0)).bottom(),
                     view.viewport()->height() - 1);

        // A tap on the row at the middle of the screen reports that row.
        const QPoint middle(rowWidth / 2, view.viewport()->height() / 2);
        const QModelIndex tapped = view.indexAt(middle);
        QVERIFY(tapped.isValid());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
        // Comparing the whole list also proves that one click gave exactly one selection.
        QCOMPARE(taps.selected, QList<int>{tapped.row()});
    }
};

QTEST_MAIN(TestTrackLongList)
#include "tst_tracklonglist.moc"
