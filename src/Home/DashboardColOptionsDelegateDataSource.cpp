/*
 * Feeds the option tiles to the grid, sizes them from the screen width and hands taps to the
 * delegate. The constructor registers the object and loads the view; later rows go into arrSource
 * and need a reload.
 */
#include "Home/DashboardColOptionsDelegateDataSource.h"

#include "Base/DeviceGlobals.h"
#include "Home/EmptyState.h"
#include "Home/HomeOptionsCollectionViewCell.h"

#include <cmath>

DashboardColOptionsDelegateDataSource::DashboardColOptionsDelegateDataSource(const QList<DashboardOptionsModel>& rows,
                                                                             ColViewDelegate* owner,
                                                                             CollectionView* view)
    : CustomProtocolForDelegateDataSource(rows, owner, view)
{
    setupOptionsCollection();
}

DashboardColOptionsDelegateDataSource::~DashboardColOptionsDelegateDataSource()
{
    // A source that has replaced this one on the view is left alone.
    if (scrlView && scrlView->dataSource() == this)
        scrlView->setDataSource(nullptr);
}

void DashboardColOptionsDelegateDataSource::setupOptionsCollection()
{
    if (!scrlView)
        return;
    scrlView->setDataSource(this);
    EmptyState::update(scrlView, arrSource.isEmpty());
    scrlView->reloadData();
}

QSizeF DashboardColOptionsDelegateDataSource::tileSize()
{
    const qreal width = screenWidth() - (isIPad() ? 140 : 0);
    // Rounding down keeps two tiles within the row: a phone width of 375 gives 187, and 2 * 187 =
    // 374. A tablet width of 1024 leaves 884, so tiles are 442 wide and 294 tall.
    const qreal tileWidth = std::floor(width / kNumberOfItemsInOneRow);
    const qreal tileHeight = isIPad() ? std::floor(width / 3) : std::floor(width / kNumberOfItemsInOneRow);
    return {tileWidth, tileHeight};
}

int DashboardColOptionsDelegateDataSource::numberOfItems(CollectionView*)
{
    return int(arrSource.size());
}

QWidget* DashboardColOptionsDelegateDataSource::cellForItem(CollectionView*, const IndexPath& indexPath)
{
    auto* cell = new HomeOptionsCollectionViewCell;
    const int row = indexPath.item();
    const int count = int(arrSource.size());
    cell->configureOption(arrSource.value(row));
    // The last two tiles have no neighbour below, with an odd count too: of 5, tile 3 ends the
    // right column and tile 4 the left.
    cell->viewSeparatorBottom->setHidden(row >= count - 2);
    // Odd indexes are the right column, which needs no line at its outer edge.
    cell->viewSeparatorRight->setHidden(row % 2 == 1);
    return cell;
}

QSizeF DashboardColOptionsDelegateDataSource::sizeForItem(CollectionView*, const IndexPath&)
{
    return tileSize();
}

void DashboardColOptionsDelegateDataSource::didSelectItem(CollectionView* view, const IndexPath& indexPath)
{
    if (delegate)
        delegate->didSelectWithColView(view, indexPath);
}
