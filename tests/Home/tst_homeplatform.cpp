/*
 * Exercises the widgets and the image loader that the home screen is built on: caching and shared
 * fetches, the page dots, the card layout, paging and taps in a collection, and rows in a table.
 * Small data sources feed the views and record what they report back. The image tests fetch from a
 * DevServiceFixture and count its requests to tell a download from a cache hit. The loader is
 * shared, so init() empties its caches before each test.
 */
#include "Platform/AnimationSettings.h"
#include "Platform/CardCarouselLayout.h"
#include "Platform/CollectionView.h"
#include "Platform/ImageLoader.h"
#include "Platform/ImageView.h"
#include "Platform/PageControl.h"
#include "Platform/TableView.h"
#include "support/DevServiceFixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Appended to the service's root address to form the URL, and used alone to count its requests or
// slow them down.
const QString bannerPath = QStringLiteral("images/banners/banner-helpline.png");

// Pages of the viewport's size, one per item; counts taps and scroll reports.
class Pages : public CollectionViewDataSource {
public:
    int count = 3;
    QList<int> taps;
    int scrolls = 0;
    int numberOfItems(CollectionView*) override { return count; }
    QWidget* cellForItem(CollectionView*, const IndexPath& indexPath) override
    {
        return new QLabel(QString::number(indexPath.item()));
    }
    // Items as wide as the viewport make each page start at a multiple of its width, which the
    // paging test relies on.
    QSizeF sizeForItem(CollectionView* view, const IndexPath&) override { return view->viewportSize(); }
    void didSelectItem(CollectionView*, const IndexPath& indexPath) override { taps << indexPath.item(); }
    void scrollViewDidScroll(CollectionView*) override { ++scrolls; }
};

// Two sections with one and three rows. Each label reads "section.row", so a cell found by
// position can be recognised by its text.
class Rows : public TableViewDataSource {
public:
    QList<IndexPath> selected;
    int numberOfSections(TableView*) override { return 2; }
    int numberOfRows(TableView*, int section) override { return section == 0 ? 1 : 3; }
    QWidget* cellForRow(TableView*, const IndexPath& indexPath) override
    {
        auto* cell = new QLabel(QStringLiteral("%1.%2").arg(indexPath.section).arg(indexPath.row));
        cell->setFixedHeight(40);
        return cell;
    }
    void didSelectRow(TableView*, const IndexPath& indexPath) override { selected << indexPath; }
};
} // namespace

class TestHomePlatform : public QObject {
    Q_OBJECT
private slots:
    // With animations off, scrolling ends inside the call that starts it and offsets can be
    // compared right away. The disk cache moves to a temporary directory of its own.
    void initTestCase()
    {
        AnimationSettings::setAnimationsEnabled(false);
        m_service = std::make_unique<DevServiceFixture>();
        ImageLoader::shared().setDiskCacheDirectory(m_cache.path());
    }
    // Without emptying both caches, an image fetched by an earlier test would be found at once and
    // the request counts would stay at zero.
    void init()
    {
        m_service->reset();
        ImageLoader::shared().clearMemoryCache();
        ImageLoader::shared().clearDiskCache();
    }

    // The same address is loaded three times, from the network, from memory and from disk, and the
    // service must see a single request.
    void imagesComeFromTheNetworkThenTheCaches()
    {
        ImageLoader& loader = ImageLoader::shared();
        const QUrl url(m_service->rootUrl() + bannerPath);
        ImageView view;
        loader.loadImage(&view, url, QStringLiteral("banner_placeholder"));
        // The placeholder is set before loadImage() returns; the picture follows later.
        QCOMPARE(view.imageName(), QString("banner_placeholder"));
        QTRY_VERIFY(!view.image().isNull());
        QCOMPARE(view.image().size(), QSize(750, 350));
        QCOMPARE(m_service->requestCount(bannerPath), 1);
        QVERIFY(loader.isOnDisk(url));

        ImageView again;
        loader.loadImage(&again, url, QStringLiteral("banner_placeholder"));
        QVERIFY(!again.image().isNull()); // at once, from memory

        // Only the disk copy is left now.
        loader.clearMemoryCache();
        ImageView fromDisk;
        loader.loadImage(&fromDisk, url, QStringLiteral("banner_placeholder"));
        QVERIFY(!fromDisk.image().isNull());
        // A disk hit also puts the image back into memory.
        QVERIFY(loader.memoryCachedImage(url));
        QCOMPARE(m_service->requestCount(bannerPath), 1);
    }

    // No event is handled between the two calls, so the second always finds the first fetch still
    // under way and has to join it.
    void oneFetchServesEveryWaitingView()
    {
        const QUrl url(m_service->rootUrl() + bannerPath);
        ImageView first;
        ImageView second;
        ImageLoader::shared().loadImage(&first, url, {});
        ImageLoader::shared().loadImage(&second, url, {});
        QTRY_VERIFY(!first.image().isNull() && !second.image().isNull());
        QCOMPARE(m_service->requestCount(bannerPath), 1);
    }

    // Two addresses that the service cannot answer with an image and two that are not fetched over
    // http.
    void placeholderStays_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("no such image") << "images/banners/none.png";
        QTest::newRow("not an image") << "en/cms/about-us?mview_type=yes";
        QTest::newRow("file address") << "file:///etc/hostname";
        QTest::newRow("not an address") << "::";
    }
    void placeholderStays()
    {
        QFETCH(QString, address);
        // Entries without a colon are paths on the service; the others are taken as complete
        // addresses.
        const QUrl url = address.contains(':') ? QUrl(address) : QUrl(m_service->rootUrl() + address);
        QSignalSpy failed(&ImageLoader::shared(), &ImageLoader::imageFailed);
        ImageView view;
        ImageLoader::shared().loadImage(&view, url, QStringLiteral("banner_placeholder"));
        // Only http addresses lead to a fetch whose failure can be awaited. For the others the
        // view is checked at once.
        if (url.scheme() == QLatin1String("http"))
            QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(view.imageName(), QString("banner_placeholder"));
        QVERIFY(view.image().isNull());
    }

    // Two views wait for one slow fetch. By the time it ends, one of them has been destroyed and
    // the other has been given something else, so the reply must touch neither.
    void aViewGivenAnotherImageKeepsIt()
    {
        Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 200;
        m_service->setFailure(bannerPath, slow);
        QSignalSpy loaded(&ImageLoader::shared(), &ImageLoader::imageLoaded);
        auto view = std::make_unique<ImageView>();
        ImageView other;
        const QUrl url(m_service->rootUrl() + bannerPath);
        ImageLoader::shared().loadImage(view.get(), url, {});
        ImageLoader::shared().loadImage(&other, url, {});
        // An empty URL starts no fetch, yet it replaces the view's earlier request.
        ImageLoader::shared().loadImage(&other, QUrl(), QStringLiteral("banner_placeholder"));
        view.reset(); // gone before the reply
        // The fetch still completes although nobody waits for it any more.
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(other.imageName(), QString("banner_placeholder"));
    }

    // Progress is valid from 0 to the last page's index, so with three pages 1.5 is kept while
    // -0.5, 2.5 and NaN leave the old value in place.
    void pageIndicatorIgnoresWhatIsNoPage()
    {
        PageControl pages;
        pages.setNumberOfPages(3);
        pages.setProgress(1.5);
        QCOMPARE(pages.progress(), 1.5);
        for (qreal wrong : {-0.5, 2.5, std::numeric_limits<qreal>::quiet_NaN()}) {
            pages.setProgress(wrong);
            QCOMPARE(pages.progress(), 1.5);
        }
        pages.setProgress(2);
        QCOMPARE(pages.currentPage(), 2);
        // The progress of 2 lies outside a single page and falls back to 0. The range is then 0 to
        // 0, so 0.5 is ignored too.
        pages.setNumberOfPages(1);
        QCOMPARE(pages.progress(), 0.0);
        pages.setProgress(0.5);
        QCOMPARE(pages.progress(), 0.0);
        pages.setElementSize(8, 8);
        pages.setPadding(6);
        pages.setNumberOfPages(3);
        // Padding lies only between the dots: three of 8 and two gaps of 6 make 36.
        QCOMPARE(pages.sizeHint().width(), 3 * 8 + 2 * 6);
    }

    // The card in the middle keeps its full size of 300 by 150. Its neighbour, one page away, is
    // scaled by 0.85 to 255 by 127.5 and stays opaque with the default settings.
    void cardsShrinkAwayFromTheMiddle()
    {
        CollectionView view;
        view.resize(300, 150);
        Pages source;
        view.setDataSource(&source);
        view.setCollectionViewLayout(std::make_unique<CardCarouselLayout>());
        view.show();
        view.reloadData();
        const QRectF visible(QPointF(0, 0), view.viewportSize());
        const auto middle = view.collectionViewLayout()->attributesForItem(0, visible);
        QCOMPARE(middle.frame, QRectF(0, 0, 300, 150));
        const auto next = view.collectionViewLayout()->attributesForItem(1, visible);
        QCOMPARE(next.frame.width(), 300 * 0.85);
        QCOMPARE(next.frame.height(), 150 * 0.85);
        QCOMPARE(next.alpha, 1.0);
        // It moves toward the middle by most of the room its shrinking frees.
        QVERIFY(next.frame.left() < 300 + 300 * 0.15 / 2);
        view.setCollectionViewLayout(
            std::make_unique<CardCarouselLayout>(CardCarouselLayout::Settings{0.4, 0.2, 0.85}));
        // The first setting appears as the alpha of the neighbour, while the middle card stays
        // opaque.
        QCOMPARE(view.collectionViewLayout()->attributesForItem(1, visible).alpha, 0.4);
        QCOMPARE(view.collectionViewLayout()->attributesForItem(0, visible).alpha, 1.0);
    }

    void dragsTurnWholePagesAndTapsSelect()
    {
        CollectionView view;
        view.resize(300, 150);
        Pages source;
        view.setDataSource(&source);
        view.setCollectionViewLayout(std::make_unique<CardCarouselLayout>());
        view.setPagingEnabled(true);
        view.reloadData();
        view.show();
        QCOMPARE(view.contentSize(), QSizeF(900, 150));
        // Three pages of 300 make 900, and the last one starts at 900 - 300 = 600.
        QCOMPARE(view.maximumContentOffset(), QPointF(600, 0));

        QWidget* surface = view.viewport();
        // The drag goes 100 to the left and 30 back. The remaining 70 is less than half a page,
        // yet it turns to the next one, and the release does not count as a tap.
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(250, 70));
        QTest::mouseMove(surface, QPoint(150, 70));
        QTest::mouseMove(surface, QPoint(180, 70));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(180, 70));
        QCOMPARE(view.contentOffset(), QPointF(300, 0));
        QVERIFY(source.scrolls > 0);
        QVERIFY(source.taps.isEmpty());

        // A short drag falls back onto the page.
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(150, 70));
        QTest::mouseMove(surface, QPoint(130, 70));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(130, 70));
        QCOMPARE(view.contentOffset(), QPointF(300, 0));

        // With the view scrolled to 300, a click at 100 falls on 400 in the content, which belongs
        // to item 1.
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 70));
        QCOMPARE(source.taps, QList<int>{1});
        view.setContentOffset(QPointF(5000, 0), false);
        // An offset beyond the end is clamped to the maximum.
        QCOMPARE(view.contentOffset(), QPointF(600, 0));
    }

    // Rows are addressed by section and row, and the click has to come back with the same pair.
    // The top inset moves the first row down to y = 8.
    void tableRowsBySection()
    {
        TableView table;
        Rows rows;
        table.setDataSource(&rows);
        table.setContentInsets(8, 8);
        table.reloadData();
        table.resize(200, 300);
        table.show();
        QCOMPARE(table.numberOfSections(), 2);
        QCOMPARE(table.numberOfRows(1), 3);
        // Section 1 has rows 0 to 2, so asking for row 3 gives null.
        QVERIFY(!table.cellForRow({1, 3}));
        QWidget* cell = table.cellForRow({1, 2});
        QCOMPARE(qobject_cast<QLabel*>(cell)->text(), QString("1.2"));
        // The click goes to the widget around the cell, which is what the table places and listens
        // to.
        QTest::mouseClick(cell->parentWidget(), Qt::LeftButton);
        QCOMPARE(rows.selected, QList<IndexPath>({{1, 2}}));
        QCOMPARE(table.cellForRow({0, 0})->parentWidget()->y(), 8);
    }

private:
    using Failure = devservice::Failure;
    // Kept for the whole run and only reset between tests.
    std::unique_ptr<DevServiceFixture> m_service;
    // Deletes the directory and the images cached in it when the test object goes.
    QTemporaryDir m_cache;
};

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestHomePlatform)
#include "tst_homeplatform.moc"
