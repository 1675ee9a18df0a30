#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// The few palette settings the home screens make again and again.
namespace HomeStyle {
void fillBackground(QWidget* view, const QColor& color);
void setTextColor(QWidget* view, const QColor& color);
void styleLabel(QLabel* label, const QColor& color, const QFont& font);
} // namespace HomeStyle
