/*
 * Recolours a widget's text through its palette, setting both the role labels use and the one
 * fields use.
 */
#include "UI/LabelStyle.h"

#include <QPalette>
#include <QWidget>

namespace LabelStyle {

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
}

} // namespace LabelStyle
