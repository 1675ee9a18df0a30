#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;
class ViewController;

// What the two bottom-sheet pickers share about where and how they show.
namespace SheetHost {
// The root screen of the app's window: the first scene's, else the app delegate's, else the
// key window's. nullptr when there is none.
ViewController* windowRootViewController();
// Ends editing app-wide: the focused widget gives up the focus.
void endEditing();
// A filler of the safe-area inset at the bottom of a sheet, in the given colour (nullptr when
// there is no inset).
QWidget* makeBottomStrip(QWidget* sheet, const QColor& color);
// A one-point line in the separator colour, as between a sheet's bar and its content.
QWidget* makeHairline(QWidget* parent, const QString& objectName);
// A sheet's text button: title, font and colours, without a frame.
void styleBarButton(QPushButton* button, const QString& title, const QColor& titleColor, const QFont& font,
                    const QColor& background);
// A bar button at least minimumWidth wide, wider when its title needs it (tablet fonts).
void fitBarButton(QPushButton* button, int minimumWidth, int height);
// The style sheet of a sheet's white face: rounded top corners.
QString roundedTopStyle(const QString& objectName, const QColor& color, int radius = 16);
} // namespace SheetHost
