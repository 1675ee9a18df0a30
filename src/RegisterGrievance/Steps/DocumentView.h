#pragma once

#include "RegisterGrievance/Core/DocumentModel.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One attached document as a row: its name, the day it was added, its size, a close
// button, and a separator under it. A stored file's size is asked of the service in the
// background and shown when it is known.
class DocumentView : public QWidget {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr);

    // The list that holds the row hides the last row's separator and handles its close button.
    QWidget* viewSeparator = nullptr;
    QPushButton* btnClose = nullptr;

    virtual void setupLabels();
    virtual void setupCloseIcon();
    virtual void configureDocument(const DocumentModel& document, int index);
    // The tag of both buttons: the row's index.
    void setIndex(int index);
    int index() const;

private:
    QWidget* contentView = nullptr;
    QLabel* lblDocumentName = nullptr;
    QLabel* lblDocumentInfo = nullptr;
    QLabel* lblDocumentSize = nullptr;
    QLabel* imgViewClose = nullptr;
    QPushButton* btnDocument = nullptr;

    int m_index = 0;
};
