#pragma once

#include <QColor>
#include <QString>

class GradientView;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// Looks shared by the login and profile screens.
namespace FormStyle {
// The text colour in every state, so a disabled control keeps its colour.
void setTextColor(QWidget* widget, const QColor& color);
// A phone-like scroll indicator: a thin bar without arrows, over a clear track.
void useThinScrollIndicator(QScrollArea* area);
// A borderless, transparent button filling `face`, so the face's colour is what shows.
QPushButton* makeOverlayButton(QWidget* face, const QString& name);
// A scroll area filling host, without frame or sideways scrolling; its content (named
// contentName) is painted customLightBackground.
QScrollArea* makeScrollArea(QWidget* host, const QString& areaName, QWidget** content, const QString& contentName);
// A card: `shadow` (named "viewShadow") carries the shadow, its first subview the white
// face rounded by 16. Returns the face.
GradientView* makeCard(QWidget* parent, QWidget** shadow, int maxWidth);
// The card's look: a customShadow shadow at opacity 0.3 without offset, and its first
// subview white with a corner radius of 16.
void styleCard(QWidget* shadow);
} // namespace FormStyle
