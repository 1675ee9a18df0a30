/*
 * Shows titled entries in a centred dialog and keeps the marked ones as ids, not row numbers, so
 * marks survive a search that shortens the list. Loading keeps a full copy of the rows; the search
 * field refills arrayData from that copy, and the table draws from arrayData. A tap changes the
 * ids, reloads the table to redraw the marks and measures the rows again to set the dialog's
 * height. Done passes the ids to the callback and closes, while Cancel closes without calling it.
 */
#include "UI/TablePickerViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "UI/AppStoryboard.h"
#include "UI/SafeArea.h"
#include "UI/ViewHelpers.h"
#include "UI/popupTblViewCell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::tablePicker, TablePickerViewController)

namespace {
constexpr int headerHeight = 50;
constexpr int buttonHeight = 40;
constexpr int searchStripHeight = 45;
constexpr int cornerRadius = 10;
// The dialog keeps this much of the screen's width free on each side; tablets cap its width.
constexpr int sideMargin = 20;
constexpr int tabletMaxWidth = 560;

const QString selectedImage = QStringLiteral("ic_sign_up_check_selected");
const QString deselectedImage = QStringLiteral("ic_sign_up_check_deselected");

// Changes the text colour through the palette, so the widget's other palette colours stay as they
// were.
void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}
} // namespace

// Maps 0 to single and 1 to multiple; other numbers give nullopt, so the caller has to handle a
// value that names no type.
std::optional<TablePickerSelectionType> tablePickerSelectionTypeFromRawValue(int rawValue)
{
    switch (rawValue) {
    case 0:
        return TablePickerSelectionType::single;
    case 1:
        return TablePickerSelectionType::multiple;
    default:
        return std::nullopt;
    }
}

TablePickerViewController::TablePickerViewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("TablePickerViewController"));
}

// Builds the widget tree and the signal connections; texts, fonts and colours follow in
// setupPickerUI. viewMain sits in no layout of the screen, so layoutDialog has to place it by
// hand, while everything inside it is arranged by nested layouts.
void TablePickerViewController::loadView()
{
    ViewController::loadView();
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    roundRectShadowView = new QWidget(viewMain);
    roundRectShadowView->setObjectName(QStringLiteral("roundRectShadowView"));
    auto* shadowLayout = new QVBoxLayout(roundRectShadowView);
    shadowLayout->setContentsMargins(0, 0, 0, 0);
    roundRectView = new QWidget(roundRectShadowView);
    roundRectView->setObjectName(QStringLiteral("roundRectView"));
    // Lets a plain QWidget draw the background that its style sheet sets.
    roundRectView->setAttribute(Qt::WA_StyledBackground);
    shadowLayout->addWidget(roundRectView);
    auto* outer = new QVBoxLayout(viewMain);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(roundRectShadowView);

    auto* column = new QVBoxLayout(roundRectView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    headerLblView = new QWidget(roundRectView);
    headerLblView->setObjectName(QStringLiteral("headerLblView"));
    headerLblView->setAttribute(Qt::WA_StyledBackground);
    headerLblView->setFixedHeight(headerHeight);
    auto* headerRow = new QHBoxLayout(headerLblView);
    headerRow->setContentsMargins(16, 0, 16, 0);
    headerLbl = new QLabel(headerLblView);
    headerLbl->setObjectName(QStringLiteral("headerLbl"));
    headerLbl->setAlignment(Qt::AlignCenter);
    headerRow->addWidget(headerLbl);
    column->addWidget(headerLblView);

    m_searchStrip = new QWidget(roundRectView);
    m_searchStrip->setObjectName(QStringLiteral("viewSearch"));
    auto* searchRow = new QHBoxLayout(m_searchStrip);
    searchRow->setContentsMargins(12, 5, 12, 5);
    txtSearch = new QLineEdit(m_searchStrip);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setFixedHeight(searchStripHeight - 10);
    searchRow->addWidget(txtSearch);
    column->addWidget(m_searchStrip);

    pickerTableView = new TableView(roundRectView);
    pickerTableView->setObjectName(QStringLiteral("pickerTableView"));
    // The stretch of 1 gives the table the height left over by the header, the search strip and
    // the buttons.
    column->addWidget(pickerTableView, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(16, 10, 16, 10);
    buttons->setSpacing(12);
    cancelBtn = new QPushButton(roundRectView);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setFixedHeight(buttonHeight);
    cancelBtn->setCursor(Qt::PointingHandCursor);
    doneBtn = new QPushButton(roundRectView);
    doneBtn->setObjectName(QStringLiteral("doneBtn"));
    doneBtn->setFixedHeight(buttonHeight);
    doneBtn->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(cancelBtn);
    buttons->addWidget(doneBtn);
    column->addLayout(buttons);

    connect(cancelBtn, &QPushButton::clicked, this, [this]() { cancelBtnTapped(cancelBtn); });
    connect(doneBtn, &QPushButton::clicked, this, [this]() { doneBtnTapped(doneBtn); });
    // The text is trimmed first, so typing only spaces counts as an empty search and shows the
    // full list.
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { filterPickerRows(text.trimmed()); });
    connect(txtSearch, &QLineEdit::returnPressed, txtSearch, [this]() { txtSearch->clearFocus(); });
}

// The order matters: the table must be filled before the last call, which measures its cells to
// find the dialog's height. The copy taken here is what later searches read, so rows put into
// arrayData afterwards are lost at the next search.
void TablePickerViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupPickerUI();
    setupPickerTable();
    origanlArrayData = arrayData;
    viewWillLayoutSubviews();
}

void TablePickerViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    viewWillLayoutSubviews();
}

void TablePickerViewController::setupPickerUI()
{
    txtSearch->setFont(UIFont::regularValueFont());
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setPlaceholderText(localizedString(QStringLiteral("Search")));
    QPalette pal = txtSearch->palette();
    pal.setColor(QPalette::PlaceholderText, UIColor::customSubtitle());
    pal.setColor(QPalette::Text, UIColor::customBlack());
    txtSearch->setPalette(pal);
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit#txtSearch { background-color: %1; border: none; "
                                            "border-radius: 8px; padding: 0 8px; }")
                                 .arg(UIColor::customLightBackground().name(QColor::HexArgb)));
    // The strip is sized after this call, which may change the field's height. It adds 10 for the
    // layout's margins of 5 above and below: a field of 35 gives a strip of 45.
    increaseHeightConstraintsOnPad(txtSearch, 20);
    m_searchStrip->setFixedHeight(txtSearch->minimumHeight() + 10);

    headerLblView->setStyleSheet(QStringLiteral("QWidget#headerLblView { background-color: %1; "
                                                "border-top-left-radius: %2px; border-top-right-radius: %2px; }")
                                     .arg(UIColor::customBlue().name(QColor::HexArgb))
                                     .arg(cornerRadius));
    headerLbl->setText(strHeaderTitle);
    headerLbl->setFont(UIFont::regularMediumFont());
    setTextColor(headerLbl, Qt::white);
    increaseHeightConstraintsOnPad(headerLblView, 10);

    roundRectView->setStyleSheet(QStringLiteral("QWidget#roundRectView { background-color: %1; border-radius: %2px; }")
                                     .arg(UIColor::customWhite().name(QColor::HexArgb))
                                     .arg(cornerRadius));
    applyCardShadow(roundRectShadowView, UIColor::customShadow(), QPointF(0, 0), 0.3, 6);

    cancelBtn->setText(localizedString(QStringLiteral("Cancel")));
    cancelBtn->setFont(UIFont::regularMediumFont());
    cancelBtn->setStyleSheet(QStringLiteral("QPushButton { color: #8E8E93; background-color: transparent; "
                                            "border: 1px solid #8E8E93; border-radius: 8px; }"
                                            "QPushButton:pressed { background-color: #1A8E8E93; }"));
    doneBtn->setText(localizedString(QStringLiteral("Done")));
    doneBtn->setFont(UIFont::regularMediumFont());
    doneBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background-color: %1; border: none; "
                       "border-radius: 8px; }"
                       "QPushButton:pressed { background-color: %2; }")
            .arg(UIColor::customBlue().name(QColor::HexArgb), UIColor::customBlue().darker(120).name(QColor::HexArgb)));

    addBlurBackground(this, BlurStyle::light, viewMain);
}

// The data source is set before the reload, because the reload gets its rows from it.
void TablePickerViewController::setupPickerTable()
{
    pickerTableView->setDataSource(this);
    pickerTableView->setStyleSheet(QStringLiteral("QScrollArea, QWidget#tableContent { background: transparent; }"));
    pickerTableView->reloadData();
}

int TablePickerViewController::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table)
    Q_UNUSED(section)
    return int(arrayData.size());
}

// Builds a new cell from the current state and stores no mark in it, so a change to
// arraySelectionIds shows up only after a reload.
QWidget* TablePickerViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table)
    auto* cell = new popupTblViewCell();
    const DropDownModel& entry = arrayData.at(indexPath.row);
    cell->lblTitle->setText(entry.title);
    cell->lblTitle->setFont(UIFont::regularValueFont());
    QColor titleColor = UIColor::customBlack();
    if (arraySelectionIds.contains(entry.id)) {
        cell->setSelectionImage(selectedImage);
    } else {
        cell->setSelectionImage(deselectedImage);
        // While the everything row is marked the others look disabled.
        if (selectToDeselectAllRow && arraySelectionIds.contains(selectToDeselectAllRow->id))
            titleColor = UIColor::customSubtitle();
    }
    setTextColor(cell->lblTitle, titleColor);
    return cell;
}

// Rows count within the filtered arrayData, so the row is turned into an id at once. An index
// outside the list is ignored.
void TablePickerViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table)
    if (indexPath.row < 0 || indexPath.row >= arrayData.size())
        return;
    togglePickerSelection(arrayData.at(indexPath.row).id);
    pickerTableView->reloadData();
    viewWillLayoutSubviews();
}

// Applies one tap to the marked ids. In multiple choice, with "0" as the everything row and [1, 2]
// marked, tapping 0 gives [0], tapping 1 then changes nothing, and tapping 0 again gives an empty
// list. New ids go to the end, which keeps the order of marking.
void TablePickerViewController::togglePickerSelection(const QString& tappedId)
{
    const bool everythingMarked = selectToDeselectAllRow && arraySelectionIds.contains(selectToDeselectAllRow->id);
    // The test for an already marked id comes first; otherwise the everything row could not be
    // unmarked, since everythingMarked would end the call before it was removed.
    if (selectionType == TablePickerSelectionType::multiple) {
        if (arraySelectionIds.contains(tappedId))
            arraySelectionIds.removeAll(tappedId);
        else if (everythingMarked)
            return;
        else if (selectToDeselectAllRow && tappedId == selectToDeselectAllRow->id)
            arraySelectionIds = QStringList{tappedId};
        else
            arraySelectionIds.append(tappedId);
        return;
    }
    // Single choice: a tap on the marked row keeps it marked.
    if (arraySelectionIds.contains(tappedId))
        return;
    // The old mark goes before the new one is added: with [3] marked, tapping 5 leaves [5]. With
    // nothing marked there is no first id to read, hence the check.
    if (!arraySelectionIds.isEmpty())
        arraySelectionIds.removeAll(arraySelectionIds.first());
    arraySelectionIds.append(tappedId);
}

// Keeps the rows whose title contains the text, ignoring case: "an" finds both "Anna" and "Jan".
// It starts from the full copy each time, so deleting a letter brings rows back. Marks are not
// touched, so Done also hands over marked rows that the search hides.
void TablePickerViewController::filterPickerRows(const QString& text)
{
    if (text.isEmpty()) {
        arrayData = origanlArrayData;
    } else {
        const QString wanted = text.toLower();
        arrayData.clear();
        // as_const keeps the loop from detaching the list, which would copy it if its data is
        // shared.
        for (const DropDownModel& entry : std::as_const(origanlArrayData)) {
            if (entry.title.toLower().contains(wanted))
                arrayData.append(entry);
        }
    }
    pickerTableView->reloadData();
    viewWillLayoutSubviews();
}

// Stays 0 until the first layout pass has measured the rows.
int TablePickerViewController::roundRectViewHeight() const
{
    return m_dialogHeight;
}

// Works out the dialog's height from its fixed parts and its rows, then places it. With a header
// of 50, buttons of 40, a strip of 45 and the 20 below, the fixed part is 155. If the room is 600,
// rows of 300 in total give a height of 455, while rows of 700 give 580.
void TablePickerViewController::viewWillLayoutSubviews()
{
    // Before loadView has run there are no widgets to measure.
    if (!viewMain)
        return;
    // A screen 400 wide gives a dialog of 360. On a tablet 1000 wide, 960 would be free, so the
    // cap of 560 applies.
    const int dialogWidth = isIPad() ? std::min(tabletMaxWidth, width() - 2 * sideMargin) : width() - 2 * sideMargin;
    // The 20 is the margin of 10 above and below the buttons. The minimum heights can be used
    // because setFixedHeight sets them too.
    const int fixed = headerLblView->minimumHeight() + cancelBtn->minimumHeight() + 20 +
                      (m_searchStrip ? m_searchStrip->minimumHeight() : searchStripHeight);
    int room = int(screenHeight()) - fixed - SafeArea::bottomInset();
    // Inside a navigation controller the bar takes part of the screen, so its height is taken off
    // the room.
    if (NavigationController* nav = navigationController())
        room -= nav->navigationBar()->height();
    int content = 0;
    // Adds up all rows of the table, so the cost grows with the list. A missing cell adds nothing.
    for (int row = 0; row < pickerTableView->numberOfRows(0); ++row) {
        QWidget* cell = pickerTableView->cellForRow(IndexPath{0, row});
        if (!cell)
            continue;
        // A cell whose height depends on its width is measured at the dialog's width, so a change
        // of width can change the total.
        content += cell->hasHeightForWidth() ? cell->heightForWidth(dialogWidth) : cell->sizeHint().height();
    }
    m_dialogHeight = content > room ? room - 20 : fixed + content;
    layoutDialog();
}

// Centres the dialog using the height found last, so that height has to be worked out first. In a
// view 500 high, a dialog of 600 would start at -50; max() puts its top at 0 and keeps the header
// in view.
void TablePickerViewController::layoutDialog()
{
    if (!viewMain)
        return;
    const int dialogWidth = isIPad() ? std::min(tabletMaxWidth, width() - 2 * sideMargin) : width() - 2 * sideMargin;
    viewMain->setGeometry((width() - dialogWidth) / 2, std::max(0, (height() - m_dialogHeight) / 2), dialogWidth,
                          m_dialogHeight);
    // Puts the dialog above its sibling widgets in the screen.
    viewMain->raise();
}

// A resize can arrive before the view is loaded, when the widget pointers are still null.
// Afterwards each resize measures the rows again, since the width may have changed.
void TablePickerViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    if (isViewLoaded())
        viewWillLayoutSubviews();
}

// The callback runs before the dialog is dismissed, so it must not count on the dialog being gone.
// It may be left empty; Done then just closes.
void TablePickerViewController::completeSelection()
{
    // Calling a copy keeps the function alive even if the callback assigns a new one to the field.
    const auto action = tablePickerDoneAction1;
    if (action)
        action(arraySelectionIds);
    dismiss(false);
}

// The changed marks stay in this object and are not reported.
void TablePickerViewController::cancelBtnTapped(QPushButton* sender)
{
    Q_UNUSED(sender)
    dismiss(false);
}

void TablePickerViewController::doneBtnTapped(QPushButton* sender)
{
    Q_UNUSED(sender)
    completeSelection();
}
