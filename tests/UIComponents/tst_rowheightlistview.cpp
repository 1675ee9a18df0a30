// The list view that places rows of their own heights from running sums: the sums
// themselves against plain addition, and the view's geometry, painting and taps
// against a delegate whose heights the test sets.

#include "UI/RowHeightListView.h"
#include "UI/RowOffsets.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <numeric>
#include <vector>

namespace {

// A flat model that holds no more than a count. A row's data is its number, so after removeFront
// the rows that stay are renumbered from 0, and Heights, which also goes by row number, gives them
// the heights of their new numbers.
class Rows : public QAbstractListModel {
public:
    explicit Rows(int count) : m_count(count) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
    void append(int count)
    {
        // The last row is inclusive: 5 rows added to 10 are announced as 10 to 14, so count must
        // be at least 1. The count changes between begin and end, so a view told of the insert
        // already reads the new rowCount.
        beginInsertRows({}, m_count, m_count + count - 1);
        m_count += count;
        endInsertRows();
    }
    void removeFront(int count)
    {
        // Needs a count from 1 to the rows there are, since the range 0 to count - 1 has to exist.
        beginRemoveRows({}, 0, count - 1);
        m_count -= count;
        endRemoveRows();
    }

private:
    int m_count;
};

// Rows as tall as the test says; records what it paints.
class Heights : public QStyledItemDelegate {
public:
    // Rows past the end of this vector take the fallback, so a Fixture without heights has rows of
    // 30 throughout. Writing here tells the view nothing; a test that changes a height calls
    // updateRowHeights afterwards.
    std::vector<int> heights;
    int fallback = 30;
    // Mutable because paint is const. Entries pile up over paints until a test clears them.
    mutable std::vector<std::pair<int, QRect>> painted;

    int heightOf(int row) const { return size_t(row) < heights.size() ? heights[size_t(row)] : fallback; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {option.rect.width(), heightOf(index.row())};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painted.emplace_back(index.row(), option.rect);
        painter->fillRect(option.rect, Qt::gray);
    }
};

// The same seed gives the same heights, so a failure can be repeated. About one row in `zeros`
// gets height 0 and the others 1 to 200; 0 turns this off, and 1 makes each height 0, as
// bounded(1) can only give 0.
std::vector<int> randomHeights(int count, quint32 seed, int zeros)
{
    QRandomGenerator random(seed);
    std::vector<int> heights;
    for (int i = 0; i < count; ++i)
        heights.push_back(zeros && random.bounded(zeros) == 0 ? 0 : 1 + random.bounded(200));
    return heights;
}

struct Fixture {
    explicit Fixture(int count, std::vector<int> heights = {}) : model(count)
    {
        cells.heights = std::move(heights);
        view.setItemDelegate(&cells);
        view.setModel(&model);
        view.resize(320, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Lays the rows out now instead of waiting for a delayed layout, so tests can read
        // geometry and scroll range straight away.
        view.doItemsLayout();
    }
    // The expected position by plain addition, independent of the view's own sums. It reads the
    // heights as they are now, so after a change it gives the new place.
    int topOf(int row) const
    {
        int top = 0;
        for (int r = 0; r < row; ++r)
            top += cells.heightOf(r);
        return top;
    }
    QModelIndex index(int row) const { return model.index(row, 0); }

    // The view uses the model and delegate without owning them. Members are destroyed in reverse
    // order, so the view has to stay declared last to go first.
    Rows model;
    Heights cells;
    RowHeightListView view;
};

} // namespace

// A slot ending in _data fills the table for its namesake, which runs once per table row. Each
// test builds its own list or sums, so no scroll position or height carries over.
class TestRowHeightListView : public QObject {
    Q_OBJECT
private slots:
    void sumsAgreeWithPlainAddition_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("zeros");
        QTest::newRow("one row") << 1 << 0;
        QTest::newRow("a power of two") << 64 << 0;
        QTest::newRow("one past a power of two") << 65 << 0;
        QTest::newRow("some rows of no height") << 300 << 4;
        // Here the total is 0, so even rowAt(0) has to answer -1.
        QTest::newRow("mostly rows of no height") << 97 << 1;
    }
    void sumsAgreeWithPlainAddition()
    {
        QFETCH(int, count);
        QFETCH(int, zeros);
        std::vector<int> heights = randomHeights(count, quint32(count), zeros);
        RowOffsets offsets;
        offsets.reset(heights);
        QRandomGenerator random(7);
        // Changes in place, checked after each round against the plain sums.
        for (int round = 0; round < 4; ++round) {
            int top = 0;
            for (int row = 0; row < count; ++row) {
                QCOMPARE(offsets.top(row), top);
                QCOMPARE(offsets.height(row), heights[size_t(row)]);
                // A row covers the points from its top up to, but not including, top + height.
                // With heights 5, 0, 7 the tops are 0, 5, 5: point 4 is row 0 and point 5 is row
                // 2, so a row of no height is never the answer.
                if (heights[size_t(row)] > 0) {
                    QCOMPARE(offsets.rowAt(top), row);
                    QCOMPARE(offsets.rowAt(top + heights[size_t(row)] - 1), row);
                }
                top += heights[size_t(row)];
            }
            QCOMPARE(offsets.total(), top);
            QCOMPARE(offsets.rowAt(top), -1);
            QCOMPARE(offsets.rowAt(-1), -1);
            for (int change = 0; change < 5; ++change) {
                const int row = random.bounded(count);
                // Heights from 0 to 299, so a row can vanish or come back. The vector and the sums
                // must change together, or the next round compares different lists.
                heights[size_t(row)] = random.bounded(300);
                offsets.setHeight(row, heights[size_t(row)]);
            }
        }
    }

    void aRowOfANewHeightMovesTheRowsBelow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("height");
        QTest::newRow("first row taller") << 0 << 95;
        QTest::newRow("a middle row shorter") << 500 << 3;
        QTest::newRow("a middle row gone to nothing") << 500 << 0;
        // updateRowHeights has to report a change, so the new height must differ from the seeded
        // one. Seeded heights run from 1 to 200, so 400 and 0 always do.
        QTest::newRow("last row taller") << 999 << 400;
    }
    void aRowOfANewHeightMovesTheRowsBelow()
    {
        QFETCH(int, row);
        QFETCH(int, height);
        Fixture list(1000, randomHeights(1000, 3, 0));
        // Looking at the changed row, so that the rows around it are in view.
        list.view.verticalScrollBar()->setValue(list.topOf(row) - 100);
        // Read back because the scroll bar clamps: for row 0 the request is -100 and the value
        // stays 0.
        const int offset = list.view.verticalScrollBar()->value();
        const int maximum = list.view.verticalScrollBar()->maximum();
        // This and the rectangles below must be taken before the new height is written, as they
        // describe the old layout.
        const int delta = height - list.cells.heightOf(row);
        const QRect above = list.view.visualRect(list.index(qMax(0, row - 1)));
        const QRect below = list.view.visualRect(list.index(qMin(999, row + 1)));
        const QRect last = list.view.visualRect(list.index(999));

        list.cells.heights[size_t(row)] = height;
        QVERIFY(list.view.updateRowHeights(row, row));
        // The second call finds the heights it already knows and must report no change.
        QVERIFY(!list.view.updateRowHeights(row, row));

        QCOMPARE(list.view.verticalScrollBar()->value(), offset);
        QCOMPARE(list.view.verticalScrollBar()->maximum(), maximum + delta);
        const QRect changed = list.view.visualRect(list.index(row));
        QCOMPARE(changed.top(), list.topOf(row) - offset);
        QCOMPARE(changed.height(), height);
        if (row > 0)
            QCOMPARE(list.view.visualRect(list.index(row - 1)), above);
        if (row < 999)
            QCOMPARE(list.view.visualRect(list.index(row + 1)), below.translated(0, delta));
        // Holds for the changed row too: when row 999 grows, its top stays and its bottom moves by
        // delta.
        QCOMPARE(list.view.visualRect(list.index(999)).bottom(), last.bottom() + delta);
    }

    void pointsAndRowsAgreeAtTheEdges_data()
    {
        QTest::addColumn<int>("scrolled");
        QTest::newRow("at the top") << 0;
        QTest::newRow("a row cut by the top edge") << 1234;
        QTest::newRow("at the end") << -1;
    }
    void pointsAndRowsAgreeAtTheEdges()
    {
        QFETCH(int, scrolled);
        Fixture list(400, randomHeights(400, 11, 6));
        QScrollBar* bar = list.view.verticalScrollBar();
        bar->setValue(scrolled < 0 ? bar->maximum() : scrolled);
        const int width = list.view.viewport()->width();
        int shown = 0;
        for (int row = 0; row < 400; ++row) {
            const QRect rect = list.view.visualRect(list.index(row));
            QCOMPARE(rect.top(), list.topOf(row) - bar->value());
            QCOMPARE(rect.width(), width);
            // Positions are checked for all 400 rows, but only rows with a visible pixel go on to
            // the hit tests.
            if (rect.height() == 0 || rect.bottom() < 0 || rect.top() >= list.view.viewport()->height())
                continue;
            ++shown;
            QCOMPARE(list.view.indexAt(rect.topLeft()), list.index(row));
            // QRect's bottom is the last pixel inside the row. For a row cut by an edge, this
            // point or the top left one lies outside the viewport, and indexAt must still find the
            // row there.
            QCOMPARE(list.view.indexAt(QPoint(width - 1, rect.bottom())), list.index(row));
            QVERIFY(!list.view.indexAt(QPoint(-1, rect.top())).isValid());
            QVERIFY(!list.view.indexAt(QPoint(width, rect.top())).isValid());
            // The point just below belongs to the next row with a height, or to no row after the last.
            const QModelIndex next = list.view.indexAt(QPoint(0, rect.bottom() + 1));
            int following = row + 1;
            while (following < 400 && list.cells.heightOf(following) == 0)
                ++following;
            QCOMPARE(next, following < 400 ? list.index(following) : QModelIndex());
        }
        // Keeps the test from passing with the hit tests skipped for nearly all rows.
        QVERIFY(shown > 1);
        QVERIFY(!list.view.visualRect(QModelIndex()).isValid());
        QVERIFY(!list.view.visualRect(list.index(400)).isValid());
    }

    void scrollsToARowFarDown_data()
    {
        QTest::addColumn<int>("hint");
        QTest::addColumn<int>("expectedTop"); // in the viewport; -1: at the bottom edge, -2: in the middle
        QTest::newRow("to the top") << int(QAbstractItemView::PositionAtTop) << 0;
        QTest::newRow("to the bottom") << int(QAbstractItemView::PositionAtBottom) << -1;
        QTest::newRow("to the centre") << int(QAbstractItemView::PositionAtCenter) << -2;
        // The list starts at the top, so the shortest scroll that shows the whole row leaves it at
        // the bottom edge.
        QTest::newRow("into view from above") << int(QAbstractItemView::EnsureVisible) << -1;
    }
    void scrollsToARowFarDown()
    {
        QFETCH(int, hint);
        QFETCH(int, expectedTop);
        // Heights average about 100, so the content is some ten million pixels tall and a small
        // error per row would show.
        Fixture list(100000, randomHeights(100000, 5, 0));
        const int row = 87654;
        list.view.scrollTo(list.index(row), QAbstractItemView::ScrollHint(hint));
        const QRect rect = list.view.visualRect(list.index(row));
        const int area = list.view.viewport()->height();
        QCOMPARE(list.view.verticalScrollBar()->value() + rect.top(), list.topOf(row));
        // The bottom pixel is inclusive, hence area - 1. The middle may be off by one, as halving
        // odd heights rounds.
        if (expectedTop == -1)
            QCOMPARE(rect.bottom(), area - 1);
        else if (expectedTop == -2)
            QVERIFY(qAbs(rect.center().y() - area / 2) <= 1);
        else
            QCOMPARE(rect.top(), expectedTop);
        QCOMPARE(list.view.indexAt(rect.center()), list.index(row));
        // Already in view: EnsureVisible leaves the list where it is.
        const int value = list.view.verticalScrollBar()->value();
        list.view.scrollTo(list.index(row), QAbstractItemView::EnsureVisible);
        QCOMPARE(list.view.verticalScrollBar()->value(), value);
    }

    void paintsTheRowsInViewWhereTheyAre()
    {
        std::vector<int> heights = randomHeights(5000, 9, 5);
        // A fixed height, so that scrolling 20 pixels into the row always cuts it and leaves 30 in
        // view; a random one could be 0.
        heights[4000] = 50;
        Fixture list(5000, heights);
        list.view.verticalScrollBar()->setValue(list.topOf(4000) + 20);
        // Drops what was painted while the window was shown, so the list below comes from the
        // repaint.
        list.cells.painted.clear();
        list.view.viewport()->repaint();
        QVERIFY(!list.cells.painted.empty());
        const int area = list.view.viewport()->height();
        int expected = list.view.indexAt(QPoint(0, 0)).row();
        QCOMPARE(expected, 4000);
        for (const auto& [row, rect] : list.cells.painted) {
            // Rows of no height must not be painted, and the others must come in order without
            // gaps or repeats: if row 4001 has height 0, the row after 4000 is 4002.
            while (list.cells.heightOf(expected) == 0)
                ++expected;
            QCOMPARE(row, expected++);
            QCOMPARE(rect, list.view.visualRect(list.index(row)));
            QVERIFY(rect.top() < area && rect.bottom() >= 0);
        }
        // Down to the row that reaches the bottom edge.
        QVERIFY(list.cells.painted.back().second.bottom() >= area - 1);
    }

    void rowsThatComeOrGoArePlacedBeforeTheyAreAskedFor()
    {
        Fixture list(10);
        list.model.append(5);
        // No layout call or event loop runs between the insert and this question, so the view has
        // to bring its sums up to date itself. Row 14 starts at 14 * 30 = 420.
        QCOMPARE(list.view.visualRect(list.index(14)).top(), 14 * 30 - list.view.verticalScrollBar()->value());
        list.model.removeFront(12);
        // 15 - 12 leaves 3 rows, 90 pixels in all. They fit the view, so the scroll range must
        // fall to 0 as well.
        QCOMPARE(list.view.visualRect(list.index(2)), QRect(0, 60, list.view.viewport()->width(), 30));
        QVERIFY(!list.view.visualRect(list.index(3)).isValid());
        QCOMPARE(list.view.verticalScrollBar()->maximum(), 0);
    }

    void aTapReportsTheRowUnderTheFinger()
    {
        Fixture list(300, randomHeights(300, 13, 0));
        list.view.scrollTo(list.index(150), QAbstractItemView::PositionAtTop);
        QSignalSpy clicked(&list.view, &QAbstractItemView::clicked);
        // Row 150 is at most 200 tall, so the centre of row 151 lies within 300 pixels of the top
        // and inside the view.
        const QRect second = list.view.visualRect(list.index(151));
        QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), list.index(151));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestRowHeightListView)
#include "tst_rowheightlistview.moc"
