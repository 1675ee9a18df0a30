/*
 * Turns a list of tab models into the cells of a horizontal strip. The base class holds the list,
 * the delegate and the view; the constructor then calls setup(), which registers this object with
 * the view and loads it. From there the view asks back for counts, sizes and cells, each answered
 * from arrSource, so a changed list shows only after a reload. Taps go on to the delegate.
 */
#include "RegisterGrievance/RegisterGrievanceContainerColViewDelegateDataSource.h"

#include "Base/DeviceGlobals.h"
#include "RegisterGrievance/RegisterGrievanceContainerColViewCell.h"

RegisterGrievanceContainerColViewDelegateDataSource::RegisterGrievanceContainerColViewDelegateDataSource(
    const QList<RegisterGrievanceContainerTabModel>& rows, ColViewDelegate* owner, CollectionView* view)
    : CustomProtocolForDelegateDataSource(rows, owner, view)
{
    setup();
}

RegisterGrievanceContainerColViewDelegateDataSource::~RegisterGrievanceContainerColViewDelegateDataSource()
{
    // Detaches only itself: a data source set on the view later stays in place.
    if (scrlView && scrlView->dataSource() == this)
        scrlView->setDataSource(nullptr);
}

void RegisterGrievanceContainerColViewDelegateDataSource::setup()
{
    if (!scrlView)
        return;
    // One row of marks that never wraps, however the widths round.
    scrlView->collectionViewLayout()->setScrollDirection(CollectionViewLayout::ScrollDirection::horizontal);
    scrlView->setDataSource(this);
    scrlView->reloadData();
}

QSizeF RegisterGrievanceContainerColViewDelegateDataSource::itemSize(int count)
{
    // With 7 marks on a screen 366 wide, (366 - 16) / 7 gives 50 each. An empty list gives width 0
    // instead of a division by zero.
    const qreal width = count > 0 ? (screenWidth() - 2 * kSideInset) / count : 0;
    return {width, isIPad() ? 80.0 : 60.0};
}

int RegisterGrievanceContainerColViewDelegateDataSource::numberOfItems(CollectionView*)
{
    return int(arrSource.size());
}

QWidget* RegisterGrievanceContainerColViewDelegateDataSource::cellForItem(CollectionView*, const IndexPath& indexPath)
{
    auto* cell = new RegisterGrievanceContainerColViewCell;
    const int item = indexPath.item();
    // value() gives a default model, with no title and both flags false, for an index past the
    // end.
    const RegisterGrievanceContainerTabModel model = arrSource.value(item);
    cell->configure(model.title, model.isSelected, model.isCompleted);
    // A strip of one mark is both first and last.
    cell->setPlaceInStrip(item == 0, item == int(arrSource.size()) - 1);
    return cell;
}

QSizeF RegisterGrievanceContainerColViewDelegateDataSource::sizeForItem(CollectionView*, const IndexPath&)
{
    return itemSize(int(arrSource.size()));
}

qreal RegisterGrievanceContainerColViewDelegateDataSource::minimumLineSpacing(CollectionView*, int)
{
    return 0;
}

qreal RegisterGrievanceContainerColViewDelegateDataSource::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QMarginsF RegisterGrievanceContainerColViewDelegateDataSource::insetForSection(CollectionView*, int)
{
    return {kSideInset, 0, kSideInset, 0};
}

void RegisterGrievanceContainerColViewDelegateDataSource::didSelectItem(CollectionView* view,
                                                                        const IndexPath& indexPath)
{
    if (delegate)
        delegate->didSelectWithColView(view, indexPath);
}
