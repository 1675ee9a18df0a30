/*
 * Shows one indented line of text, taken from an option's sub-options by the row of an index path.
 */
#include "Home/SideMenuSubOptionsCell.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Home/HomeStyle.h"

#include <QHBoxLayout>
#include <QLabel>

SideMenuSubOptionsCell::SideMenuSubOptionsCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SideMenuSubOptionsCell"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(58, 0, 16, 0);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    HomeStyle::styleLabel(lblTitle, UIColor::customBlue(), UIFont::regularValueFont());
    row->addWidget(lblTitle);
    setFixedHeight(isIPad() ? 50 : 42);
}

void SideMenuSubOptionsCell::configureSubOption(const SideMenuOptionsModel& option, const IndexPath& indexPath)
{
    // Row 0 is the option itself, so with three sub-options rows 1 to 3 map to indexes 0 to 2;
    // other rows leave the label as it was.
    const int index = indexPath.row - 1;
    if (option.moreOptions.isEmpty() || index < 0 || index >= option.moreOptions.size())
        return;
    lblTitle->setText(localizedString(option.moreOptions.at(index)));
}
