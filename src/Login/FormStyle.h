#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QScrollArea;
class QWidget;

// Looks shared by the login and profile screens.
namespace FormStyle {
// The text colour in every state, so a disabled control keeps its colour.
void setTextColor(QWidget* widget, const QColor& color);
// A phone-like scroll indicator: a thin bar without arrows, over a clear track.
void useThinScrollIndicator(QScrollArea* area);
// A borderless, transparent button filling `face`, so the face's colour is what shows.
QPushButton* makeOverlayButton(QWidget* face, const QString& name);
} // namespace FormStyle
