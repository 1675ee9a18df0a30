/*
 * Adjusts the look of widgets that already exist, through palettes, style sheets and layouts.
 */
#include "Login/FormStyle.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace FormStyle {

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Labels draw with WindowText, buttons with ButtonText and line edits with Text, so
        // setting all three lets one call serve any of them.
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    widget->setPalette(palette);
}

void useThinScrollIndicator(QScrollArea* area)
{
    // Set on the bar itself: a style sheet on the area would reach every field inside it.
    area->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 4px; background: transparent; margin: 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 70); border-radius: 2px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

QPushButton* makeOverlayButton(QWidget* face, const QString& name)
{
    auto* button = new QPushButton(face);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // A push button is fixed in height by default; without this it would not fill a taller face.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    // The face must not have a layout yet, since Qt refuses a second one and the button would then
    // stay unmanaged.
    auto* layout = new QHBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    return button;
}

} // namespace FormStyle
