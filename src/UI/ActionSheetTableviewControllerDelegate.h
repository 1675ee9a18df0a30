#pragma once

// How the action sheet reports the chosen row, once the sheet has closed. Optional: the
// default does nothing.
class ActionSheetTableviewControllerDelegate {
public:
    virtual ~ActionSheetTableviewControllerDelegate() = default;
    virtual void openActionAlertWithIndex(int index) { (void)index; }
};
