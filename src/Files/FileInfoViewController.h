#pragma once

#include "Platform/ViewController.h"

class QFrame;
class QTextEdit;

// Tells, in four numbered steps, how to add files to the app through the computer's file
// sharing. The list shows it as a popover.
class FileInfoViewController : public ViewController {
    Q_OBJECT
public:
    explicit FileInfoViewController(QWidget* parent = nullptr);

    // Shown when the app has no name to put in the steps.
    static QString defaultText();

    void loadView() override;
    void viewDidLoad() override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QFrame* viewMain = nullptr;
    QTextEdit* txtViewInfo = nullptr;
};
