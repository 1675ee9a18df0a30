#pragma once

#include "Home/Core/DashboardOptionsModel.h"
#include "Platform/CollectionView.h"
#include "UI/ColViewDelegate.h"
#include "UI/CustomProtocolForDelegateDataSource.h"

// Fills the dashboard's tile grid, two tiles to a row; taps go to the dashboard.
class DashboardColOptionsDelegateDataSource
    : public CustomProtocolForDelegateDataSource<DashboardOptionsModel, CollectionView, ColViewDelegate>,
      public CollectionViewDataSource {
public:
    DashboardColOptionsDelegateDataSource(const QList<DashboardOptionsModel>& arrSource, ColViewDelegate* delegate,
                                          CollectionView* scrlView);
    ~DashboardColOptionsDelegateDataSource() override;

    static constexpr qreal kNumberOfItemsInOneRow = 2;
    static constexpr int numberOfItemsInRow = 2;

    void setupOptionsCollection();
    // Tiles are (W - m) / 2 wide, with m 140 on tablets; square on phones, (W - m) / 3 tall on tablets.
    static QSizeF tileSize();

    int numberOfItems(CollectionView* view) override;
    QWidget* cellForItem(CollectionView* view, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* view, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView* view, const IndexPath& indexPath) override;
};
