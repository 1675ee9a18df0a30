/*
 * Builds the scrolling card that a step screen puts its form on, and offers helpers to fill it.
 * build() nests a main widget, a scroll area, its content and the card's face, and returns
 * pointers to them; the widgets belong to the Qt parent tree, not to the returned value. Callers
 * then add rows to `form`, top to bottom.
 */
#include "RegisterGrievance/StepCard.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/LocalizedLabel.h"
#include "UI/RaisePlaceholder.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

StepCard StepCard::build(QWidget* screen)
{
    StepCard card;
    card.viewMain = new QWidget(screen);
    card.viewMain->setObjectName(QStringLiteral("viewMain"));
    // The screen must not have a layout yet, as Qt refuses a second one on the same widget.
    auto* root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(card.viewMain);
    card.scrlView = FormStyle::makeScrollArea(card.viewMain, QStringLiteral("scrlView"), &card.viewContentScrollView,
                                              QStringLiteral("viewContentScrollView"));

    auto* content = new QVBoxLayout(card.viewContentScrollView);
    content->setContentsMargins(0, 0, 0, 0);
    // The wizard already narrows its step area on tablets.
    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(16, 20, 16, 28);
    // QWIDGETSIZE_MAX is Qt's value for no size limit, which leaves the row's margins to hold the
    // card in.
    card.face = FormStyle::makeCard(card.viewContentScrollView, &card.viewShadow, QWIDGETSIZE_MAX);
    cardRow->addWidget(card.viewShadow);
    content->addLayout(cardRow);
    // Takes up the spare height, so a short form stays at the top instead of being stretched.
    content->addStretch();

    card.form = new QVBoxLayout(card.face);
    card.form->setContentsMargins(20, 22, 20, 24);
    card.form->setSpacing(16);
    return card;
}

// For screens that keep these widgets in members of their own: the four references are overwritten
// with the new pointers.
StepCard StepCard::build(QWidget* screen, QWidget*& viewMain, QScrollArea*& scrlView, QWidget*& viewContentScrollView,
                         QWidget*& viewShadow)
{
    StepCard card = build(screen);
    viewMain = card.viewMain;
    scrlView = card.scrlView;
    viewContentScrollView = card.viewContentScrollView;
    viewShadow = card.viewShadow;
    return card;
}

LocalizedLabel* StepCard::addTitle(const QString& captionKey, const QString& name, QWidget* face, QVBoxLayout* form,
                                   bool wraps)
{
    auto* title = new LocalizedLabel(captionKey, face);
    title->setObjectName(name);
    if (wraps)
        title->setWordWrap(true);
    // Appends to the form, so the order of calls is the order on screen.
    form->addWidget(title);
    return title;
}

void StepCard::styleTextFields(const QList<RaisePlaceholder*>& fields, RaisePlaceholderDelegate* delegate)
{
    for (RaisePlaceholder* field : fields) {
        field->setFont(UIFont::regularValueFont());
        // All fields share one delegate, which this function does not take ownership of.
        field->setRaisePlaceholderDelegate(delegate);
        FormStyle::setTextColor(field, UIColor::customBlack());
        increaseHeightConstraintsOnPad(field, 20);
    }
}
