/*
 * Changes one role in a copy of the widget's palette and sets it back, so the other roles keep
 * their colours.
 */
#include "Home/HomeStyle.h"

#include <QLabel>
#include <QWidget>

namespace HomeStyle {

void fillBackground(QWidget* view, const QColor& color)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    // Without this a plain child widget does not paint its Window colour.
    view->setAutoFillBackground(true);
}

void setTextColor(QWidget* view, const QColor& color)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::WindowText, color);
    view->setPalette(palette);
}

void styleLabel(QLabel* label, const QColor& color, const QFont& font)
{
    setTextColor(label, color);
    label->setFont(font);
}

} // namespace HomeStyle
