/*
 * Forwards the chosen row to the closure given at construction.
 */
#include "UI/ActionSheetTableViewControllerDelegate.h"

#include "UI/ActionSheetTableViewController.h"

ActionSheetTableViewControllerDelegate::ActionSheetTableViewControllerDelegate(ActionSheetTableViewController* tblView,
                                                                               std::function<void(int)> index,
                                                                               QObject* parent)
    : QObject(parent), m_tblView(tblView), m_index(std::move(index))
{
}

// Calling an empty std::function throws, so a missing closure is checked for and the choice is
// ignored.
void ActionSheetTableViewControllerDelegate::openActionAlertWithIndex(int index)
{
    if (m_index)
        m_index(index);
}
