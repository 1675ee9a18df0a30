/*
 * Presents the option list as table sections and passes taps on to the delegate. Construction
 * attaches the adapter to the table and loads it, and destruction detaches it. Row counts and
 * cells both come from arrSource and selectedSection, so after changing either the table has to be
 * reloaded.
 */
#include "Home/SideMenuTblViewDelegateDataSource.h"

#include "Home/SideMenuOptionsCell.h"
#include "Home/SideMenuSubOptionsCell.h"

SideMenuTblViewDelegateDataSource::SideMenuTblViewDelegateDataSource(const QList<SideMenuOptionsModel>& rows,
                                                                     TblViewDelegate* owner, TableView* view)
    : CustomProtocolForDelegateDataSource(rows, owner, view)
{
    setupTable();
}

SideMenuTblViewDelegateDataSource::~SideMenuTblViewDelegateDataSource()
{
    // A data source that has since replaced this one is left in place.
    if (scrlView && scrlView->dataSource() == this)
        scrlView->setDataSource(nullptr);
}

void SideMenuTblViewDelegateDataSource::setupTable()
{
    if (!scrlView)
        return;
    scrlView->setDataSource(this);
    scrlView->setContentInsets(topBottomInsets, topBottomInsets);
    scrlView->reloadData();
}

int SideMenuTblViewDelegateDataSource::numberOfSections(TableView*)
{
    return int(arrSource.size());
}

int SideMenuTblViewDelegateDataSource::numberOfRows(TableView*, int section)
{
    if (section < 0 || section >= arrSource.size())
        return 0;
    const SideMenuOptionsModel& option = arrSource.at(section);
    // An expanded option with three sub-options gives 1 + 3 = 4 rows; a collapsed one gives 1.
    if (selectedSection && selectedSection->section == section && !option.moreOptions.isEmpty())
        return 1 + int(option.moreOptions.size());
    return 1;
}

QWidget* SideMenuTblViewDelegateDataSource::cellForRow(TableView*, const IndexPath& indexPath)
{
    const SideMenuOptionsModel& option = arrSource.at(indexPath.section);
    if (indexPath.row == 0) {
        auto* cell = new SideMenuOptionsCell;
        // True only for the expanded option's row; an empty selectedSection equals no path.
        cell->configureMenuOption(option, selectedSection == indexPath);
        return cell;
    }
    auto* cell = new SideMenuSubOptionsCell;
    cell->configureSubOption(option, indexPath);
    return cell;
}

void SideMenuTblViewDelegateDataSource::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    if (delegate)
        delegate->didSelectWithTbl(table, indexPath);
}
