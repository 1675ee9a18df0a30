#pragma once

#include "Platform/IndexPath.h"

#include <QString>

class QAbstractScrollArea;

// How a table's data source reports to its screen. Every method is optional.
class TblViewDelegate {
public:
    virtual ~TblViewDelegate() = default;

    virtual void didSelectWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath)
    {
        Q_UNUSED(tbl)
        Q_UNUSED(indexPath)
    }
    // A row is about to be shown (a paged list asks for the next page here).
    virtual void willDisplayWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath)
    {
        Q_UNUSED(tbl)
        Q_UNUSED(indexPath)
    }
    virtual void searchGrievanceIdWithStr(const QString& str) { Q_UNUSED(str) }
};
