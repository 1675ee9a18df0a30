/*
 * Lays out one action sheet row, leaving icon and text for the table's controller to fill in.
 */
#include "UI/ActionSheetTableViewCell.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"

#include <QHBoxLayout>
#include <QLabel>

ActionSheetTableViewCell::ActionSheetTableViewCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ActionSheetTableViewCell"));
    // The controller computes the sheet's height from this same constant, so rows of another
    // height would no longer fit it.
    setFixedHeight(rowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 16, 0);
    row->setSpacing(18);
    imgAlertAction = new QLabel(this);
    imgAlertAction->setObjectName(QStringLiteral("imgAlertAction"));
    imgAlertAction->setFixedSize(iconSide, iconSide);
    lblAlertAction = new QLabel(this);
    lblAlertAction->setObjectName(QStringLiteral("lblAlertAction"));
    lblAlertAction->setFont(UIFont::regularMediumFont());
    QPalette pal = lblAlertAction->palette();
    pal.setColor(QPalette::WindowText, UIColor::customBlack());
    lblAlertAction->setPalette(pal);
    row->addWidget(imgAlertAction);
    // The text starts at 24 + 28 + 18 = 70 from the left and takes the remaining width.
    row->addWidget(lblAlertAction, 1);
}
