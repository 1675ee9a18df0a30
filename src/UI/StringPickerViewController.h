#pragma once

#include "UI/PickerView.h"
#include "UI/SlideInPresentationManager.h"
#include "UI/StringPickerViewDelegate.h"
#include "UI/StringPickerViewDelegateDataSource.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;
class ViewController;

enum class PickerType { single = 0, multiple = 1 };
std::optional<PickerType> pickerTypeFromRawValue(int rawValue);

// The shared bottom sheet with a wheel of one or more columns, Cancel and Done. It is no
// screen itself: each showing builds a blank screen, fills it with the bar and the wheel and
// presents it sliding up from the bottom. Done hands the completion the selected row and
// value, before the sheet starts to close; Cancel and a click on the dimming call nothing.
class StringPickerViewController : public QObject, public StringPickerViewDelegate {
    Q_OBJECT
public:
    using DoneAction = std::function<void(const QList<int>& selectedRows, const QVariant& selectedValue)>;

    static StringPickerViewController& shared();

    // Shows the shared picker. `initialSelection` (as a rule the caller's current text) is
    // shown selected; an invalid QVariant means none. Without a presenter, the root screen
    // of the app's window presents it.
    static void showPicker(PickerType pickerType, const QVariant& initialSelection,
                           const QList<QVariantList>& arrSource, DoneAction doneAction, bool animated, QWidget* sender,
                           ViewController* presenter = nullptr);

    static constexpr int viewPickerTag = 200;
    static constexpr int btnCancelTag = 300;
    static constexpr int btnDoneTag = 400;
    static constexpr int viewBtnsTag = 500;
    static constexpr int barBtnHeight = 40;
    static constexpr int barBtnTopBottomSpacing = 5;
    // The wheel's height; the bar of 50 points sits above it, inside the sheet.
    static constexpr int viewHeight = 260;

    // The showing under way; all null or empty while idle.
    ViewController* vc() const { return m_vc; }
    PickerView* pickerView() const { return m_pickerView; }
    QPushButton* btnCancel() const { return m_btnCancel; }
    QPushButton* btnDone() const { return m_btnDone; }
    StringPickerViewDelegateDataSource* pickerViewDelegateDataSource() const { return m_dataSource; }
    PickerType pickerType() const { return m_pickerType; }
    QVariant initialSelection() const { return m_initialSelection; }
    QList<QVariantList> arrSource() const { return m_arrSource; }
    bool hasDoneAction() const { return bool(m_doneAction); }
    QWidget* sender() const { return m_sender; }
    int selectedRow() const { return m_selectedRow; }
    QVariant selectedValue() const { return m_selectedValue; }
    SlideInPresentationManager& slideInTransitioningDelegate();

    virtual void present(ViewController* presenter);
    virtual void createButtons();
    virtual void setupPickerContainer();
    virtual void addPickerView();
    virtual void setupButtonBar();
    virtual void selectInitialRow();
    virtual void selectMatchingRow(const QString& text, const QVariantList& column);
    virtual void reset();

    void btnCancelTapped(QPushButton* sender);
    void btnDoneTapped(QPushButton* sender);
    void pickerViewDidSelect(int row, const QVariant& value) override;

private:
    StringPickerViewController() = default;
    void dismissAndReset(QPointer<ViewController> sheet, quint64 showing);

    QPointer<ViewController> m_vc;
    PickerType m_pickerType = PickerType::single;
    QVariant m_initialSelection;
    QList<QVariantList> m_arrSource;
    QPointer<PickerView> m_pickerView;
    QPointer<QWidget> m_sender;
    QPointer<QPushButton> m_btnCancel;
    QPointer<QPushButton> m_btnDone;
    QPointer<StringPickerViewDelegateDataSource> m_dataSource;
    DoneAction m_doneAction;
    std::optional<bool> m_animated;
    int m_selectedRow = 0;
    QVariant m_selectedValue;
    std::optional<SlideInPresentationManager> m_slideIn;
    // Tells a showing's late clean-up from the next showing's state.
    quint64 m_showing = 0;

    QColor m_btnDoneColor = Qt::transparent;
    QColor m_btnCancelColor = Qt::transparent;
    QColor m_viewBtnsColor = Qt::white;
    QColor m_pickerViewColor = Qt::white;
    QFont m_btnDoneTitleFont;
    QFont m_btnCancelTitleFont;
    QColor m_btnDoneTitleColor;
    QColor m_btnCancelTitleColor;
    QString m_btnDoneTitle;
    QString m_btnCancelTitle;
};
