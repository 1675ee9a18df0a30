#pragma once

#include "Home/Core/DashboardBannerListModel.h"
#include "Platform/CollectionView.h"
#include "UI/ColViewDelegate.h"
#include "UI/CustomProtocolForDelegateDataSource.h"

// Fills the banner carousel: one card-sized banner per page, in a card layout.
// Taps and the page position go to the dashboard.
class DashboardColDelegateDataSource
    : public CustomProtocolForDelegateDataSource<DashboardBannerListModel, CollectionView, ColViewDelegate>,
      public CollectionViewDataSource {
public:
    DashboardColDelegateDataSource(const QList<DashboardBannerListModel>& arrSource, ColViewDelegate* delegate,
                                   CollectionView* scrlView);
    ~DashboardColDelegateDataSource() override;

    void setupBannerCollection();
    // "No Record Found" behind an empty carousel, nothing behind banners.
    void updateEmptyState();

    int numberOfItems(CollectionView* view) override;
    QWidget* cellForItem(CollectionView* view, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* view, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView* view, const IndexPath& indexPath) override;
    void scrollViewDidScroll(CollectionView* view) override;
};
