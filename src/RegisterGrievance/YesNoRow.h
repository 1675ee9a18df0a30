#pragma once

#include <QString>

class LocalizedLabel;
class QLabel;
class QPushButton;
class QWidget;

// A question of a step answered Yes or No: the caption with its mark, and the two answers
// as radio options side by side.
struct YesNoRow {
    QWidget* row = nullptr;
    LocalizedLabel* caption = nullptr;
    QLabel* check = nullptr;
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
    QLabel* imgYes = nullptr;
    QLabel* imgNo = nullptr;

    // Names: the row "view<name>", buttons "btn<name>_Yes"/"_No", images "img<name>_Yes"/"_No",
    // the mark "imgViewCheck<name>".
    static YesNoRow make(QWidget* parent, const QString& captionKey, const QString& name);
    // Shows the answer in the radio images.
    void showAnswer(bool yes) const;
};
