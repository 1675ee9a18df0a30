#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class ActionSheetTableViewController;

// How the action sheet reports the chosen row, once the sheet has closed. Optional: the
// default does nothing.
class ActionSheetTableviewControllerDelegate {
public:
    virtual ~ActionSheetTableviewControllerDelegate() = default;
    virtual void openActionAlertWithIndex(int index) { (void)index; }
};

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
