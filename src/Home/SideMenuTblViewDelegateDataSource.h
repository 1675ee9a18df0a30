#pragma once

#include "Home/Core/SideMenuOptionsModel.h"
#include "Platform/TableView.h"
#include "UI/CustomProtocolForDelegateDataSource.h"
#include "UI/TblViewDelegate.h"

#include <optional>

// Fills the side menu's table: one section per option, holding the option and,
// while it is the expanded one, its sub-options. Taps go to the menu screen.
class SideMenuTblViewDelegateDataSource
    : public CustomProtocolForDelegateDataSource<SideMenuOptionsModel, TableView, TblViewDelegate>,
      public TableViewDataSource {
public:
    SideMenuTblViewDelegateDataSource(const QList<SideMenuOptionsModel>& arrSource, TblViewDelegate* delegate,
                                      TableView* scrlView);
    ~SideMenuTblViewDelegateDataSource() override;

    void setupTable();

    // The expanded option (row 0 of its section); none while all are collapsed.
    std::optional<IndexPath> selectedSection;
    static constexpr int topBottomInsets = 8;

    int numberOfSections(TableView* table) override;
    int numberOfRows(TableView* table, int section) override;
    QWidget* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;
};
