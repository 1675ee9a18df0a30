#pragma once

#include <QString>

class LocalizedLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A form row whose value is picked rather than typed: the caption with its required marker
// above a button that shows the value and an icon (a drop-down arrow, a calendar), the
// value's validity mark before the icon, and a separator line below.
struct PickerRow {
    QWidget* row = nullptr;
    LocalizedLabel* caption = nullptr;
    LocalizedLabel* asterisk = nullptr;
    QPushButton* button = nullptr;
    QLabel* value = nullptr;
    QLabel* icon = nullptr;
    QLabel* check = nullptr; // null when the row has no mark
    QWidget* separator = nullptr;

    struct Names {
        QString row;
        QString caption;
        QString button;
        QString value;
        QString icon;
        QString check; // empty: no mark
    };
    // The asterisk is always made (named after the caption); a row that is optional gives
    // it no text.
    static PickerRow make(QWidget* parent, const QString& captionKey, const Names& names);
    // Places the value on the same line as the text of a field beside or above it, once the
    // field has its font.
    static void alignValueWith(QPushButton* button, const QLineEdit* field);
};
