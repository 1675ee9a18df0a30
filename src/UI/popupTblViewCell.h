#pragma once

#include <QWidget>

class QLabel;

// A row of the table picker: the entry's title and its check mark.
class popupTblViewCell : public QWidget {
    Q_OBJECT
public:
    explicit popupTblViewCell(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* imgSelection = nullptr;

    // The check image shown, "ic_sign_up_check_selected" or "ic_sign_up_check_deselected".
    QString selectionImageName() const { return m_imageName; }
    void setSelectionImage(const QString& imageName);

    static constexpr int checkSide = 24;

    // Also before the cell is shown: the dialog sizes itself to its rows.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    QString m_imageName;
};
