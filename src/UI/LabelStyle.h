#pragma once

#include <QColor>

class QWidget;

namespace LabelStyle {
// The colour of a label's or a field's text.
void setTextColor(QWidget* widget, const QColor& color);
} // namespace LabelStyle
