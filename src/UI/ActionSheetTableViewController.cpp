/*
 * Shows the choices of an action sheet as table rows and reports the chosen one. The table pulls
 * its row count and cells from this object, which reads them from labelTexts, imgNames and
 * imgTintColor; those must be filled before setupTable sizes and reloads the table. A tap runs
 * through didSelectRow, which closes the alert and then calls the delegate.
 */
#include "UI/ActionSheetTableViewController.h"

#include "Platform/ImageAssets.h"
#include "UI/ActionSheetTableViewCell.h"
#include "UI/ActionSheetTableViewControllerDelegate.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

ActionSheetTableViewController::ActionSheetTableViewController(QWidget* parent)
    : ViewController(parent), m_tableView(new TableView(this))
{
    setObjectName(QStringLiteral("ActionSheetTableViewController"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_tableView->setDataSource(this);
}

ActionSheetTableviewControllerDelegate* ActionSheetTableViewController::delegateAlert() const
{
    return m_delegate.get();
}

void ActionSheetTableViewController::setDelegateAlert(ActionSheetTableviewControllerDelegate* delegate)
{
    m_delegate.set(delegate);
}

// Three choices give 70 x 3 = 210; no choices give 0.
int ActionSheetTableViewController::preferredContentHeight() const
{
    return ActionSheetTableViewCell::rowHeight * int(labelTexts.size());
}

void ActionSheetTableViewController::setupTable()
{
    // Clear, no separators, no scrolling: the sheet is exactly as tall as its rows.
    m_tableView->setStyleSheet(QStringLiteral("QScrollArea, QWidget#tableContent { background: transparent; }"));
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fixed from the rows present now. Since scrolling is off, changing labelTexts
    // later calls for setupTable again.
    setFixedHeight(preferredContentHeight());
    m_tableView->reloadData();
}

int ActionSheetTableViewController::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table)
    Q_UNUSED(section)
    return int(labelTexts.size());
}

// value() yields an empty string past the end, so an imgNames list shorter than labelTexts doesn't
// read out of range.
QWidget* ActionSheetTableViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table)
    auto* cell = new ActionSheetTableViewCell();
    cell->lblAlertAction->setText(labelTexts.value(indexPath.row));
    const int side = ActionSheetTableViewCell::iconSide;
    // A name the bundle lacks leaves the row without an image.
    cell->imgAlertAction->setPixmap(UIImageNamed(imgNames.value(indexPath.row), QSize(side, side), imgTintColor));
    return cell;
}

void ActionSheetTableViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table)
    const int row = indexPath.row;
    // The tap's handling returns first; the report follows once the sheet has closed.
    QTimer::singleShot(0, this, [this, row]() {
        // The timer is dropped if this object dies first, but the report may run later, when the
        // dismissal ends. The guarded pointer covers that gap.
        QPointer<ActionSheetTableViewController> self(this);
        const auto report = [self, row]() {
            if (!self)
                return;
            // Looked up at report time, so a delegate destroyed while the sheet was closing is
            // skipped.
            if (ActionSheetTableviewControllerDelegate* delegate = self->delegateAlert())
                delegate->openActionAlertWithIndex(row);
        };
        // With no alert, or one not on screen, there is no dismissal to wait for and the row is
        // reported at once.
        if (alertController && alertController->presentingViewController())
            alertController->dismiss(true, report);
        else
            report();
    });
}
