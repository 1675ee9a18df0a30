/*
 * Builds and styles the pieces that form screens are put together from: a scroll area, cards
 * inside it and clear buttons laid over coloured faces. The functions keep no state; each works on
 * the widgets it is given, and Qt's parent links own what they create. A card takes two steps:
 * makeCard builds the shadow widget and its face, and styleCard then finds that face again through
 * the shadow widget and gives both their look.
 */
#include "UI/FormStyle.h"

#include "Base/ColorPalette.h"
#include "UI/GradientView.h"
#include "UI/NinePatchShadow.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace FormStyle {

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, buttons with ButtonText and line edits with Text, so setting
    // all three serves any of them.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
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

// The face must not have a layout yet, since a widget takes only one and this installs its own.
QPushButton* makeOverlayButton(QWidget* face, const QString& name)
{
    auto* button = new QPushButton(face);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // A push button's height is fixed by default; without this it would not grow to cover a tall
    // face.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    auto* layout = new QHBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    return button;
}

QScrollArea* makeScrollArea(QWidget* host, const QString& areaName, QWidget** content, const QString& contentName)
{
    auto* area = new QScrollArea(host);
    area->setObjectName(areaName);
    area->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which matters because there is no sideways
    // scrolling to reach anything wider.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    useThinScrollIndicator(area);
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(area);

    *content = new QWidget;
    (*content)->setObjectName(contentName);
    (*content)->setAutoFillBackground(true);
    QPalette palette = (*content)->palette();
    palette.setColor(QPalette::Window, UIColor::customLightBackground());
    (*content)->setPalette(palette);
    // The content was made without a parent; from here the scroll area owns and deletes it.
    area->setWidget(*content);
    return area;
}

GradientView* makeCard(QWidget* parent, QWidget** shadow, int maxWidth)
{
    *shadow = new QWidget(parent);
    (*shadow)->setObjectName(QStringLiteral("viewShadow"));
    (*shadow)->setMaximumWidth(maxWidth);
    auto* layout = new QVBoxLayout(*shadow);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* face = new GradientView(*shadow);
    face->setObjectName(QStringLiteral("viewCard"));
    layout->addWidget(face);
    return face;
}

void styleCard(QWidget* shadow)
{
    constexpr qreal corner = 16;
    // A layer's shadow radius of 12 is about a blur radius of 24; drawn from a nine-patch, so
    // typing into a card never re-renders and blurs the whole card.
    QColor tint = UIColor::customShadow();
    // Scales the colour's own alpha instead of replacing it: an opaque colour ends at 0.3, one at
    // 0.5 ends at 0.15.
    tint.setAlphaF(float(0.3 * tint.alphaF()));
    NinePatchShadow::attach(shadow, tint, 24, corner);
    // Only direct children count, so a gradient view nested deeper in the card keeps its look.
    // Without a face, just the shadow is attached.
    if (auto* face = shadow->findChild<GradientView*>(QString(), Qt::FindDirectChildrenOnly)) {
        face->setColors({UIColor::customWhite()});
        face->setCornerRadius(corner);
    }
}

} // namespace FormStyle
