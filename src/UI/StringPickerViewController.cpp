/*
 * Shows a bottom sheet with a wheel and Cancel and Done buttons through one shared picker, whose
 * fields describe the current showing. showPicker fills them, creates the widgets under a new
 * sheet and calls present, which lays them out and slides the sheet in. Wheel changes update the
 * selected row and value; Done passes these to the stored action, and both buttons dismiss the
 * sheet and then reset. Each showing has a number, which the sheet's destruction and the button
 * dismissals check so that a late callback cannot clear a newer showing.
 */
#include "UI/StringPickerViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Platform/ViewController.h"
#include "UI/PickerView.h"
#include "UI/SafeArea.h"
#include "UI/SheetHost.h"
#include "UI/StringPickerViewDelegateDataSource.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Gives nullptr for any other layout. The callers use the result unchecked, because
// setupPickerContainer gives the container a QVBoxLayout.
QVBoxLayout* verticalLayout(QWidget* widget)
{
    return qobject_cast<QVBoxLayout*>(widget->layout());
}
} // namespace

std::optional<PickerType> pickerTypeFromRawValue(int rawValue)
{
    switch (rawValue) {
    case 0:
        return PickerType::single;
    case 1:
        return PickerType::multiple;
    default:
        return std::nullopt;
    }
}

StringPickerViewController& StringPickerViewController::shared()
{
    // Lives for the whole app; never destroyed after QApplication is gone.
    static auto* instance = new StringPickerViewController();
    return *instance;
}

SlideInPresentationManager& StringPickerViewController::slideInTransitioningDelegate()
{
    // Made once and kept, with the handler in place before any controller is made from it.
    if (!m_slideIn) {
        m_slideIn.emplace();
        // A click on the dimming closes the sheet without Done or Cancel; it is still a showing
        // that has ended, so the picker cleans up as after its buttons.
        m_slideIn->setTapDismissalHandler([this](ViewController* presented) {
            // The comparison keeps a late dismissal of an earlier sheet from resetting a newer
            // showing. A sheet already deleted arrives as nullptr and is left to its destroyed
            // handler.
            if (presented && presented == m_vc)
                reset();
        });
    }
    return *m_slideIn;
}

void StringPickerViewController::showPicker(PickerType pickerType, const QVariant& initialSelection,
                                            const QList<QVariantList>& arrSource, DoneAction doneAction, bool animated,
                                            QWidget* sender, ViewController* presenter)
{
    StringPickerViewController& picker = shared();
    ++picker.m_showing;
    picker.m_pickerType = pickerType;
    picker.m_initialSelection = initialSelection;
    picker.m_doneAction = std::move(doneAction);
    picker.m_animated = animated;
    // Until something is selected, Done reports row 0 with an invalid value.
    picker.m_selectedRow = 0;
    picker.m_selectedValue = QVariant();

    auto* vc = new ViewController();
    vc->setObjectName(QStringLiteral("stringPickerSheet"));
    picker.m_vc = vc;
    picker.m_sender = sender;
    // The sheet goes with its screen, however that goes; the picker must not hold on to it.
    const quint64 showing = picker.m_showing;
    // The number is captured by value: deleteLater may destroy this sheet only after the next
    // showPicker, when m_showing is already higher.
    connect(vc, &QObject::destroyed, &picker, [&picker, showing]() {
        if (picker.m_showing != showing)
            return;
        // Emitted from QWidget's destructor: the sheet is no longer a ViewController, so let go of
        // it before reset looks at it; its widgets go with it anyway.
        picker.m_vc = nullptr;
        picker.reset();
    });

    picker.createButtons();
    picker.m_arrSource = arrSource;
    picker.m_pickerView = new PickerView(vc);
    picker.m_pickerView->setObjectName(QStringLiteral("pickerView"));
    // The wheel is in no layout yet, so it stays hidden until addPickerView places it.
    picker.m_pickerView->hide();
    picker.m_dataSource = new StringPickerViewDelegateDataSource(arrSource, picker.m_pickerView);
    picker.m_dataSource->setDelegate(&picker);
    picker.m_pickerView->setDataSource(picker.m_dataSource);
    // Needs m_arrSource, the wheel and its data source in place. A multiple picker keeps its
    // initial selection but does not apply it.
    if (initialSelection.isValid() && pickerType == PickerType::single)
        picker.selectInitialRow();
    picker.present(presenter);
}

// Both buttons start as children of the sheet, so they are deleted with it even when present finds
// no host. Their titles and styles follow in present.
void StringPickerViewController::createButtons()
{
    m_btnCancel = new QPushButton(m_vc);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setViewTag(m_btnCancel, btnCancelTag);
    QPushButton* cancel = m_btnCancel;
    connect(cancel, &QPushButton::clicked, this, [this, cancel]() { btnCancelTapped(cancel); });

    m_btnDone = new QPushButton(m_vc);
    m_btnDone->setObjectName(QStringLiteral("btnDone"));
    setViewTag(m_btnDone, btnDoneTag);
    QPushButton* done = m_btnDone;
    connect(done, &QPushButton::clicked, this, [this, done]() { btnDoneTapped(done); });
}

void StringPickerViewController::present(ViewController* presenter)
{
    SheetHost::endEditing();
    m_btnCancelTitle = localizedString(QStringLiteral("Cancel"));
    m_btnCancelTitleColor = UIColor::customSubtitle();
    m_btnCancelTitleFont = UIFont::regularValueFont();
    m_btnDoneTitle = localizedString(QStringLiteral("Done"));
    m_btnDoneTitleColor = UIColor::customBlue();
    m_btnDoneTitleFont = UIFont::regularValueFont();

    ViewController* host = presenter ? presenter : SheetHost::windowRootViewController();
    if (!host) {
        logValues(QStringLiteral("No ViewController to present."));
        // No reset is needed here: deleting the sheet emits destroyed, and that handler resets the
        // picker.
        if (m_vc)
            m_vc->deleteLater();
        return;
    }

    // Styled before setupButtonBar, which measures each button's text and font to set its width.
    SheetHost::styleBarButton(m_btnCancel, m_btnCancelTitle, m_btnCancelTitleColor, m_btnCancelTitleFont,
                              m_btnCancelColor);
    SheetHost::styleBarButton(m_btnDone, m_btnDoneTitle, m_btnDoneTitleColor, m_btnDoneTitleFont, m_btnDoneColor);
    // The order matters: the first call creates the container, the second puts the wheel in it,
    // and the third inserts the bar above the wheel.
    setupPickerContainer();
    addPickerView();
    setupButtonBar();
    // The bar covers the container's top, so both get the same rounded corners; a square bar would
    // hide the container's.
    if (QWidget* container = viewWithTag(m_vc, viewPickerTag)) {
        container->setAttribute(Qt::WA_StyledBackground);
        container->setStyleSheet(SheetHost::roundedTopStyle(container->objectName(), m_pickerViewColor));
    }
    if (QWidget* bar = viewWithTag(m_vc, viewBtnsTag)) {
        bar->setAttribute(Qt::WA_StyledBackground);
        bar->setStyleSheet(SheetHost::roundedTopStyle(bar->objectName(), m_viewBtnsColor));
    }

    // The bar lies inside the sheet: 50 points of bar over the wheel, then the safe area.
    const int bar = barBtnHeight + 2 * barBtnTopBottomSpacing;
    SlideInPresentationManager& manager = slideInTransitioningDelegate();
    // Direction and ratio go in before setAsTransitioningDelegate, which copies them into the
    // controller. The ratio counts the same inset that the bottom strip fills.
    manager.setDirection(PresentationDirection::bottom);
    manager.setRatio((viewHeight + bar + SafeArea::bottomInset()) / screenHeight());
    manager.setAsTransitioningDelegate(m_vc);
    ViewController* sheet = m_vc;
    host->present(sheet, true);
    // The presenter may refuse (it already presents something): then this showing is over.
    if (sheet && !sheet->presentingViewController()) {
        // The destroyed handler runs later and resets once more, which does no harm; if a new
        // showing has begun by then, it does nothing.
        sheet->deleteLater();
        reset();
    }
}

void StringPickerViewController::setupPickerContainer()
{
    if (!m_vc)
        return;
    auto* layout = new QVBoxLayout(m_vc);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes any spare height, keeping the container and the strip at the sheet's
    // bottom edge.
    layout->addStretch(1);
    auto* container = new QWidget(m_vc);
    container->setObjectName(QStringLiteral("viewPicker"));
    setViewTag(container, viewPickerTag);
    auto* inner = new QVBoxLayout(container);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    layout->addWidget(container);
    if (QWidget* strip = SheetHost::makeBottomStrip(m_vc, m_pickerViewColor))
        layout->addWidget(strip);
}

void StringPickerViewController::addPickerView()
{
    QWidget* container = m_vc ? viewWithTag(m_vc, viewPickerTag) : nullptr;
    if (!container || !m_pickerView) {
        logValues(QStringLiteral("No View To Present."));
        return;
    }
    // From here the wheel belongs to the container, so reset deletes it along with the container.
    m_pickerView->setParent(container);
    m_pickerView->setFixedHeight(viewHeight);
    verticalLayout(container)->addWidget(m_pickerView);
    m_pickerView->show();
}

void StringPickerViewController::setupButtonBar()
{
    QWidget* container = m_vc ? viewWithTag(m_vc, viewPickerTag) : nullptr;
    if (!container) {
        logValues(QStringLiteral("No View To Present."));
        return;
    }
    auto* bar = new QWidget(container);
    bar->setObjectName(QStringLiteral("viewBtns"));
    setViewTag(bar, viewBtnsTag);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(barBtnTopBottomSpacing, barBtnTopBottomSpacing, barBtnTopBottomSpacing,
                            barBtnTopBottomSpacing);
    row->setSpacing(0);
    for (QPushButton* button : {m_btnCancel.data(), m_btnDone.data()}) {
        if (!button)
            continue;
        button->setParent(bar);
        // At least twice as wide as high, and wider when the title needs it.
        SheetHost::fitBarButton(button, 2 * barBtnHeight, barBtnHeight);
    }
    row->addWidget(m_btnCancel);
    row->addStretch(1);
    row->addWidget(m_btnDone);
    bar->setFixedHeight(barBtnHeight + 2 * barBtnTopBottomSpacing);
    // The wheel is already in the layout, so inserting at 0 and then 1 gives bar, line, wheel from
    // the top.
    verticalLayout(container)->insertWidget(0, bar);
    // A hairline between the bar and the wheel.
    QWidget* line = SheetHost::makeHairline(container, QStringLiteral("viewBtnsSeparator"));
    verticalLayout(container)->insertWidget(1, line);
    // The bar and the line have fixed heights, so both can be read before any layout pass.
    container->setFixedHeight(viewHeight + bar->height() + line->height());
    bar->show();
}

// In a column of strings the first match wins: "b" in "a", "b", "b" selects row 1. A mixed column,
// or an initial value that is not a string, goes through selectMatchingRow, where the last match
// wins.
void StringPickerViewController::selectInitialRow()
{
    if (!m_pickerView)
        return;
    // Only the first column is searched; an empty source gives an empty list here.
    const QVariantList column = m_arrSource.value(0);
    const bool animated = m_animated.value_or(false);
    if (m_initialSelection.typeId() == QMetaType::QString) {
        // True for an empty column too: the row then stays 0 and the value is invalid.
        const bool allText = std::all_of(column.begin(), column.end(),
                                         [](const QVariant& entry) { return entry.typeId() == QMetaType::QString; });
        if (allText) {
            const QString wanted = m_initialSelection.toString();
            int row = 0;
            for (int i = 0; i < column.size(); ++i) {
                if (column[i].toString() == wanted) {
                    row = i;
                    break;
                }
            }
            // Without a match this is row 0 with the first entry's value, so "c" in "a", "b", "b"
            // selects "a".
            m_selectedRow = row;
            m_selectedValue = column.value(row);
            m_pickerView->selectRow(row, 0, animated);
            return;
        }
        selectMatchingRow(m_initialSelection.toString(), column);
        return;
    }
    selectMatchingRow(StringPickerViewDelegateDataSource::textOf(m_initialSelection), column);
}

// Compares entries by their textOf text, whatever their type. Without a match the row and value
// stay as they were, which from showPicker means row 0 and an invalid value.
void StringPickerViewController::selectMatchingRow(const QString& text, const QVariantList& column)
{
    // Every match selects, so the last of several matches stands.
    for (int row = 0; row < column.size(); ++row) {
        if (StringPickerViewDelegateDataSource::textOf(column[row]) != text)
            continue;
        // Recorded here directly, so Done does not depend on selectRow reporting back.
        m_selectedRow = row;
        m_selectedValue = column[row];
        if (m_pickerView)
            m_pickerView->selectRow(row, 0, m_animated.value_or(false));
    }
}

// Ends a showing by dropping what the picker holds. It does not delete the sheet, whose widgets
// are only forgotten here, and it may run twice for one showing. The selected row and value remain
// until the next showPicker sets them.
void StringPickerViewController::reset()
{
    if (m_vc) {
        if (QWidget* container = viewWithTag(m_vc, viewPickerTag)) {
            // Later: reset may run inside the click of a button in there.
            container->hide();
            container->deleteLater();
        }
    }
    m_vc = nullptr;
    m_initialSelection = QVariant();
    m_arrSource.clear();
    m_pickerView = nullptr;
    m_dataSource = nullptr;
    m_doneAction = nullptr;
    m_animated.reset();
    m_btnCancel = nullptr;
    m_btnDone = nullptr;
}

// Takes the sheet and its number as arguments because the fields may already describe a newer
// showing. If Done's action reopens the picker, the sheet of showing 4 finishes dismissing while
// m_showing is 5, and the new state is left alone.
void StringPickerViewController::dismissAndReset(QPointer<ViewController> sheet, quint64 showing)
{
    const auto resetIfCurrent = [this, showing]() {
        if (m_showing == showing)
            reset();
    };
    // With the sheet already deleted there is no dismissal to wait for.
    if (!sheet) {
        resetIfCurrent();
        return;
    }
    sheet->dismiss(true, resetIfCurrent);
}

// The done action is not called, so a caller hears nothing of a cancel.
void StringPickerViewController::btnCancelTapped(QPushButton* sender)
{
    Q_UNUSED(sender)
    dismissAndReset(m_vc, m_showing);
}

void StringPickerViewController::btnDoneTapped(QPushButton* sender)
{
    Q_UNUSED(sender)
    // A copy: the completion may open the picker again, replacing the stored one.
    const DoneAction action = m_doneAction;
    // Copied before the action runs for the same reason: showPicker would overwrite these fields,
    // and the wrong sheet would be dismissed.
    const int row = m_selectedRow;
    const QVariant value = m_selectedValue;
    const QPointer<ViewController> sheet = m_vc;
    const quint64 showing = m_showing;
    // Runs while the sheet is still up; the dismissal starts only after it returns. The rows are
    // passed as a list holding the one selected row.
    if (action)
        action({row}, value);
    dismissAndReset(sheet, showing);
}

// Only records the choice, so the latest one stands until Done reads it.
void StringPickerViewController::pickerViewDidSelect(int row, const QVariant& value)
{
    m_selectedRow = row;
    m_selectedValue = value;
}
