#pragma once

#include "UI/ActionSheetTableviewControllerDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ActionSheetTableViewController;

// Lets a screen take the action sheet's chosen row in a closure. The screen keeps it for as
// long as it lives; the sheet refers to it weakly.
class ActionSheetTableViewControllerDelegate : public QObject, public ActionSheetTableviewControllerDelegate {
    Q_OBJECT
public:
    ActionSheetTableViewControllerDelegate(ActionSheetTableViewController* tblView, std::function<void(int)> index,
                                           QObject* parent = nullptr);

    ActionSheetTableViewController* tblView() const { return m_tblView; }
    void openActionAlertWithIndex(int index) override;

private:
    QPointer<ActionSheetTableViewController> m_tblView;
    std::function<void(int)> m_index;
};
