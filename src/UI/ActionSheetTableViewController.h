#pragma once

#include "Platform/AlertController.h"
#include "Platform/TableView.h"
#include "Platform/ViewController.h"
#include "UI/WeakDelegate.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

class ActionSheetTableviewControllerDelegate;

// A small table shown as the content of an action sheet: one 70-point row per choice, each
// with a tinted icon and a text. A click on a row closes the sheet and then, once it has
// gone, reports the row to delegateAlert.
//
// Calling order: make it, make an action-sheet AlertController and store it in
// alertController, fill labelTexts, imgNames and imgTintColor, call setupTable(), set
// delegateAlert (an ActionSheetTableViewControllerDelegate the screen keeps), size it
// (70 x rows), alertController->setContentViewController(it), add the cancel action and
// present the alert.
class ActionSheetTableViewController : public ViewController, public TableViewDataSource {
    Q_OBJECT
public:
    explicit ActionSheetTableViewController(QWidget* parent = nullptr);

    QPointer<AlertController> alertController;
    QStringList labelTexts;
    // One bundle image name per entry of labelTexts.
    QStringList imgNames;
    QColor imgTintColor = Qt::black;

    // Weak: a delegate that is a QObject and is destroyed counts as absent.
    ActionSheetTableviewControllerDelegate* delegateAlert() const;
    void setDelegateAlert(ActionSheetTableviewControllerDelegate* delegate);

    TableView* tableView() const { return m_tableView; }
    // The height the sheet's table takes: 70 points a row.
    int preferredContentHeight() const;

    virtual void setupTable();

    int numberOfRows(TableView* table, int section) override;
    QWidget* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

private:
    TableView* m_tableView;
    WeakDelegate<ActionSheetTableviewControllerDelegate> m_delegate;
};
