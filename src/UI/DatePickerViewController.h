#pragma once

#include "Platform/ViewController.h"
#include "UI/DatePickerWheel.h"
#include "UI/SlideInPresentationManager.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

// The date sheet: a title, Cancel and Done over a date wheel, 260 points tall, sliding up
// from the bottom. It is a view that places itself into a blank screen of its own and
// presents that. Use the shared one in one call (showDatePicker), or make one per use
// (makeDatePicker, then presentDatePicker); a picker made per use deletes itself once its
// sheet has closed, so hold it in a QPointer.
class DatePickerViewController : public QWidget {
    Q_OBJECT
public:
    using DoneAction = std::function<void(const QDateTime& date)>;
    using Completion = std::function<void()>;

    explicit DatePickerViewController(QWidget* parent = nullptr);
    ~DatePickerViewController() override;

    // Made again should the screen it was last shown on have taken it down with it.
    static DatePickerViewController* shared();

    // Dates that are invalid mean absent. Without a presenter, the root screen of the app's
    // window presents the sheet.
    static void showDatePicker(const QDateTime& initialSelection, const QDateTime& maximumDate,
                               const QDateTime& minimumDate, DatePickerMode mode, DoneAction doneAction, bool animated,
                               QWidget* sender, ViewController* presenter = nullptr,
                               Completion dismissDoneCompletion = {}, Completion presentCompletion = {});
    static DatePickerViewController* makeDatePicker(const QDateTime& initialSelection, const QDateTime& maximumDate,
                                                    const QDateTime& minimumDate, DatePickerMode mode,
                                                    DoneAction doneAction, bool animated, QWidget* sender,
                                                    Completion dismissDoneCompletion = {},
                                                    Completion presentCompletion = {});

    static constexpr int viewHeight = 260;

    virtual void loadContentView();
    virtual void applyInitialDate();
    virtual void placeInHostView();
    virtual void reset();
    virtual void applyStyle();
    virtual void presentDatePicker(ViewController* presenter = nullptr);

    void btnCancelTapped(QPushButton* sender);
    void btnDoneTapped(QPushButton* sender);
    void datePickerDidChangeValue(DatePickerWheel* sender);

    // Outlets of the content (null between showings of the shared picker).
    QWidget* viewContent() const { return m_viewContent; }
    QWidget* viewMain() const { return m_viewMain; }
    QWidget* viewBtns() const { return m_viewBtns; }
    QPushButton* btnCancel() const { return m_btnCancel; }
    QPushButton* btnDone() const { return m_btnDone; }
    DatePickerWheel* datePicker() const { return m_datePicker; }
    QLabel* lblTitle() const { return m_lblTitle; }

    ViewController* vc() const { return m_vc; }
    std::optional<QDateTime> initialSelection() const { return m_initialSelection; }
    QWidget* sender() const { return m_sender; }
    std::optional<bool> animated() const { return m_animated; }
    bool hasDoneAction() const { return bool(m_doneAction); }
    SlideInPresentationManager& slideInTransitioningDelegate();

    // The look; present() sets the standard one before it applies them.
    QColor btnDoneColor = Qt::transparent;
    QColor btnCancelColor = Qt::transparent;
    QColor viewBtnsColor = Qt::white;
    QColor pickerViewColor = Qt::white;
    QColor lblTitleColor = Qt::white;
    QColor btnDoneTitleColor;
    QColor btnCancelTitleColor;
    QFont btnDoneTitleFont;
    QFont btnCancelTitleFont;
    QFont lblTitleFont;
    std::optional<QString> btnDoneTitle;
    std::optional<QString> btnCancelTitle;
    QString lblTitleText;

private:
    void configure(const QDateTime& initialSelection, const QDateTime& maximumDate, const QDateTime& minimumDate,
                   DatePickerMode mode, DoneAction doneAction, bool animated, QWidget* sender,
                   Completion dismissDoneCompletion, Completion presentCompletion);
    void setSheet(ViewController* sheet);
    enum class ShowingEnd { done, cancel, other };
    void dismissSheet(QPointer<ViewController> sheet, quint64 showing, ShowingEnd end);
    void finishShowing(quint64 showing, ShowingEnd end);
    bool isShared() const;

    QPointer<QWidget> m_viewContent;
    QPointer<QWidget> m_viewMain;
    QPointer<QWidget> m_viewBtns;
    QPointer<QPushButton> m_btnCancel;
    QPointer<QPushButton> m_btnDone;
    QPointer<DatePickerWheel> m_datePicker;
    QPointer<QLabel> m_lblTitle;

    std::optional<QDateTime> m_initialSelection;
    DoneAction m_doneAction;
    QPointer<QWidget> m_sender;
    std::optional<bool> m_animated;
    QPointer<ViewController> m_vc;
    std::optional<SlideInPresentationManager> m_slideIn;
    Completion m_dismissDoneCompletion;
    Completion m_presentCompletion;
    quint64 m_showing = 0;
    quint64 m_finishedShowing = 0;
};
