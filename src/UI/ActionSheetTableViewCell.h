#pragma once

#include <QWidget>

class QLabel;

// A row of the action sheet: a tinted icon and its text.
class ActionSheetTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit ActionSheetTableViewCell(QWidget* parent = nullptr);

    QLabel* imgAlertAction = nullptr;
    QLabel* lblAlertAction = nullptr;

    static constexpr int rowHeight = 70;
    static constexpr int iconSide = 28;
};
