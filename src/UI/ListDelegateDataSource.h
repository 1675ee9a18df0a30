#pragma once

#include "UI/TblViewDelegate.h"

#include <QListView>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QAbstractItemModel;
class QTimer;
class CellItemDelegate;

// What the list screens' data sources share: a list view whose rows are drawn by
// one cell, taps reported to the screen as didSelectWithTbl, and every row that
// comes into view (after a reload, a scroll or a resize) as willDisplayWithTbl.
class ListDelegateDataSource : public QObject {
    Q_OBJECT
public:
    ListDelegateDataSource(QListView* scrlView, TblViewDelegate* delegate, QObject* parent = nullptr);
    ~ListDelegateDataSource() override;

    QListView* scrlView() const { return m_view; }
    // Weak: a delegate that is a QObject and is destroyed counts as absent.
    TblViewDelegate* delegate() const;
    void setDelegate(TblViewDelegate* delegate);

    int numberOfRows() const;

    // The look of the app's card lists: no frame, clear background, smooth scrolling,
    // rows as wide as the view, a thin scroll bar, no selection.
    static void styleListView(QListView* view);

    // Reports the rows now in view that were not in view before.
    void reportRowsInView();
    // Measures the rows in view (with `ahead`, and a screen beyond) that the view
    // only had an estimate for, and lays the list out again when one of them
    // differs, keeping the top row where it was. A RowHeightListView only moves
    // the rows below the ones that changed, and has only the rows in view measured.
    void settleRowsInView(bool ahead = false);

protected:
    // Makes the model and the cell the view's; called once by the subclass's setupTable.
    void install(QAbstractItemModel* model, CellItemDelegate* cells);
    bool isInstalled() const { return m_cells != nullptr; }
    // The cell filled for a row, as the list draws it; null for a row out of range.
    QWidget* cellWidgetForRow(int row) const;
    // A reload: every row in view counts as coming into view again.
    void rowsReloaded();
    // With rows the list's background view goes at once. Without, `make` builds it
    // at the view's size: now, or on the next turn of the event loop when deferred
    // (and only if the list is still empty then).
    void updateEmptyBackground(std::function<QWidget*(const QSize& size)> make, bool deferred);

private:
    void scheduleReport();

    QPointer<QListView> m_view;
    QAbstractItemModel* m_model = nullptr;
    CellItemDelegate* m_cells = nullptr;
    TblViewDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateIsObject = false;
    QSet<int> m_rowsInView;
    QTimer* m_report = nullptr;
    bool m_settling = false;
};
