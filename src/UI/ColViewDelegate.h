#pragma once

#include "Platform/IndexPath.h"

#include <QtGlobal>

class CollectionView;

// How a collection's data source reports to its screen: a tapped item and, for
// a paging carousel, the page position while it scrolls.
class ColViewDelegate {
public:
    virtual ~ColViewDelegate() = default;

    virtual void didSelectWithColView(CollectionView* colView, const IndexPath& indexPath) = 0;
    // A fractional page, e.g. 1.5 half-way from the second page to the third.
    virtual void changeCurrentPageWithIndex(qreal index) { Q_UNUSED(index) }
};
