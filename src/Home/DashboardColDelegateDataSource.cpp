/*
 * Feeds banner rows to the carousel and hands taps and the scroll position to the delegate. The
 * constructor registers the object with the view, which then asks it for counts, sizes and cells.
 * Rows live in arrSource, so code that replaces them must also call updateEmptyState and reload
 * the view.
 */
#include "Home/DashboardColDelegateDataSource.h"

#include "Home/DashboardColBannerCell.h"
#include "Home/EmptyState.h"
#include "Platform/CardCarouselLayout.h"

DashboardColDelegateDataSource::DashboardColDelegateDataSource(const QList<DashboardBannerListModel>& rows,
                                                               ColViewDelegate* owner, CollectionView* view)
    : CustomProtocolForDelegateDataSource(rows, owner, view)
{
    setupBannerCollection();
}

DashboardColDelegateDataSource::~DashboardColDelegateDataSource()
{
    // Unregisters only while the view still points here, so a source that has since taken over
    // stays in place.
    if (scrlView && scrlView->dataSource() == this)
        scrlView->setDataSource(nullptr);
}

void DashboardColDelegateDataSource::setupBannerCollection()
{
    if (!scrlView)
        return;
    scrlView->setDataSource(this);
    updateEmptyState();
    scrlView->setCollectionViewLayout(
        std::make_unique<CardCarouselLayout>(CardCarouselLayout::Settings{1.0, 0.2, 0.85}));
    scrlView->setPagingEnabled(true);
    scrlView->reloadData();
}

void DashboardColDelegateDataSource::updateEmptyState()
{
    EmptyState::update(scrlView, arrSource.isEmpty());
}

int DashboardColDelegateDataSource::numberOfItems(CollectionView*)
{
    return int(arrSource.size());
}

QWidget* DashboardColDelegateDataSource::cellForItem(CollectionView*, const IndexPath& indexPath)
{
    auto* cell = new DashboardColBannerCell;
    // value() yields a default-constructed banner for an index outside the list.
    cell->configureBanner(arrSource.value(indexPath.item()));
    return cell;
}

QSizeF DashboardColDelegateDataSource::sizeForItem(CollectionView* view, const IndexPath&)
{
    // Each banner fills the viewport, so one page of scrolling is one banner.
    return view->viewportSize();
}

void DashboardColDelegateDataSource::didSelectItem(CollectionView* view, const IndexPath& indexPath)
{
    if (delegate)
        delegate->didSelectWithColView(view, indexPath);
}

void DashboardColDelegateDataSource::scrollViewDidScroll(CollectionView* view)
{
    if (view != scrlView || !delegate)
        return;
    // Three banners of width 300 give 900 - 300 = 600 to scroll; offset 300 is then 300 / 600 * 2
    // = page 1, and offset 450 is page 1.5.
    const qreal scrollable = view->contentSize().width() - view->viewportSize().width();
    // One banner gives 0 / 0: not a number, which the page indicator ignores.
    const qreal page = view->contentOffset().x() / scrollable * qreal(arrSource.size() - 1);
    delegate->changeCurrentPageWithIndex(page);
}
