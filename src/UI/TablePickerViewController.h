#pragma once

#include "Base/DropDownModel.h"
#include "Platform/TableView.h"
#include "Platform/ViewController.h"

#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

enum class TablePickerSelectionType { single = 0, multiple = 1 };
std::optional<TablePickerSelectionType> tablePickerSelectionTypeFromRawValue(int rawValue);

// A dialog over the current screen: a coloured header with a title, a search field, a list
// with a check mark per row, Cancel and Done. Done hands the ids of the marked rows, in the
// order they were marked. Made per use from the catalogue (AppStoryboard::tablePicker); set
// every field before presenting it (over current context, not animated), since the view
// copies arrayData when it loads.
class TablePickerViewController : public ViewController, public TableViewDataSource {
    Q_OBJECT
public:
    explicit TablePickerViewController(QWidget* parent = nullptr);

    const QString kCellIdentifier = QStringLiteral("TableViewPickerCell");
    QStringList arraySelectionIds;
    QList<DropDownModel> arrayData;
    QList<DropDownModel> origanlArrayData;
    QString strHeaderTitle;
    std::function<void(const QStringList& selectedIds)> tablePickerDoneAction1;
    TablePickerSelectionType selectionType = TablePickerSelectionType::single;
    std::optional<DropDownModel> selectToDeselectAllRow;

    QWidget* viewMain = nullptr;
    QWidget* roundRectShadowView = nullptr;
    QWidget* roundRectView = nullptr;
    QWidget* headerLblView = nullptr;
    QLabel* headerLbl = nullptr;
    TableView* pickerTableView = nullptr;
    QPushButton* cancelBtn = nullptr;
    QPushButton* doneBtn = nullptr;
    QLineEdit* txtSearch = nullptr;
    // The dialog's height (roundRectViewHeightConstraint).
    int roundRectViewHeight() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    virtual void setupPickerUI();
    virtual void completeSelection();
    void setupPickerTable();
    void filterPickerRows(const QString& text);
    void togglePickerSelection(const QString& tappedId);
    // The height rule: content height when it fits, else the room on screen less 20.
    void viewWillLayoutSubviews();

    void cancelBtnTapped(QPushButton* sender);
    void doneBtnTapped(QPushButton* sender);

    int numberOfRows(TableView* table, int section) override;
    QWidget* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutDialog();
    QWidget* m_searchStrip = nullptr;
    int m_dialogHeight = 0;
};
