#pragma once

#include "Platform/CollectionView.h"
#include "RegisterGrievance/RegisterGrievanceContainerTabModel.h"
#include "UI/ColViewDelegate.h"
#include "UI/CustomProtocolForDelegateDataSource.h"

// Fills the wizard's step strip: one mark per tab, all of them across the screen's width.
class RegisterGrievanceContainerColViewDelegateDataSource
    : public CustomProtocolForDelegateDataSource<RegisterGrievanceContainerTabModel, CollectionView, ColViewDelegate>,
      public CollectionViewDataSource {
public:
    RegisterGrievanceContainerColViewDelegateDataSource(const QList<RegisterGrievanceContainerTabModel>& arrSource,
                                                        ColViewDelegate* delegate, CollectionView* scrlView);
    ~RegisterGrievanceContainerColViewDelegateDataSource() override;

    // The strip's left and right content inset.
    static constexpr qreal kSideInset = 8;

    virtual void setup();
    // (screenWidth - both insets) / count wide; 80 tall on a tablet, else 60.
    static QSizeF itemSize(int count);

    int numberOfItems(CollectionView* view) override;
    QWidget* cellForItem(CollectionView* view, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* view, const IndexPath& indexPath) override;
    qreal minimumLineSpacing(CollectionView* view, int section) override;
    qreal minimumInteritemSpacing(CollectionView* view, int section) override;
    QMarginsF insetForSection(CollectionView* view, int section) override;
    void didSelectItem(CollectionView* view, const IndexPath& indexPath) override;
};
