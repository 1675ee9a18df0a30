/*
 * Builds a captioned search box and reports what is typed in it. The constructor creates, styles
 * and connects the widgets in one go, so no set-up call is needed afterwards. The button and the
 * Return key both lead to search(), which hands the field's text to the getStrSearchID closure;
 * the owner sets that closure after construction.
 */
#include "Track/TrackGrievanceSearchTblHeaderView.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/ImageAssets.h"
#include "UI/GradientView.h"
#include "UI/LabelStyle.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Used for the field's height and for both sides of the button, which keeps the two level.
constexpr int kFieldHeight = 36;
constexpr int kIconSide = 18;
} // namespace

// Every widget gets a parent here, so all of them are deleted along with this view.
TrackGrievanceSearchTblHeaderView::TrackGrievanceSearchTblHeaderView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrackGrievanceSearchTblHeaderView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    root->addWidget(viewMain);

    auto* main = new QVBoxLayout(viewMain);
    main->setContentsMargins(16, 10, 16, 10);
    main->setSpacing(8);
    lblComplainNoStatic = new QLabel(localizedString(QStringLiteral("Complaint Number")), viewMain);
    lblComplainNoStatic->setObjectName(QStringLiteral("lblComplainNoStatic"));
    lblComplainNoStatic->setFont(UIFont::boldValueFont());
    LabelStyle::setTextColor(lblComplainNoStatic, UIColor::lightBlue());
    main->addWidget(lblComplainNoStatic);

    viewSearch = new GradientView(viewMain);
    viewSearch->setObjectName(QStringLiteral("viewSearch"));
    viewSearch->setColors({UIColor::customWhite()});
    viewSearch->setCornerRadius(8, 0, Qt::transparent);
    main->addWidget(viewSearch);
    auto* box = new QHBoxLayout(viewSearch);
    box->setContentsMargins(12, 4, 4, 4);
    tfSearch = new QLineEdit(viewSearch);
    tfSearch->setObjectName(QStringLiteral("tfSearch"));
    tfSearch->setFrame(false);
    tfSearch->setFixedHeight(kFieldHeight);
    tfSearch->setFont(UIFont::regularValueFont());
    increaseHeightConstraintsOnPad(tfSearch, 20);
    // The stretch of 1 lets the field take the width the fixed-size button leaves.
    box->addWidget(tfSearch, 1);
    btnSearch = new QToolButton(viewSearch);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setAutoRaise(true);
    btnSearch->setFixedSize(kFieldHeight, kFieldHeight);
    auto* icon = new QHBoxLayout(btnSearch);
    icon->setContentsMargins(0, 0, 0, 0);
    imgSearch = new QLabel(btnSearch);
    imgSearch->setObjectName(QStringLiteral("imgSearch"));
    imgSearch->setAlignment(Qt::AlignCenter);
    // Without this the icon would take the mouse events meant for the button under it.
    imgSearch->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgSearch->setFixedHeight(kIconSide);
    imgSearch->setPixmap(UIImageNamed(QStringLiteral("ic_header_search"), QSize(kIconSide, kIconSide),
                                      UIColor::customDarkBlueGradient()));
    increaseHeightConstraintsOnPad(imgSearch, 10);
    icon->addWidget(imgSearch);
    box->addWidget(btnSearch);

    connect(btnSearch, &QToolButton::clicked, this, &TrackGrievanceSearchTblHeaderView::btnSearchClicked);
    connect(tfSearch, &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });
}

// Focus is dropped first, so editing has ended by the time the closure runs. The text is passed
// untrimmed, and empty text is reported too; the receiver decides what that means.
void TrackGrievanceSearchTblHeaderView::search()
{
    tfSearch->clearFocus();
    if (getStrSearchID)
        getStrSearchID(tfSearch->text());
}

void TrackGrievanceSearchTblHeaderView::btnSearchClicked()
{
    search();
}

// The result is true whether or not a closure is set; the Return key connection ignores it.
bool TrackGrievanceSearchTblHeaderView::textFieldShouldReturn()
{
    search();
    return true;
}
