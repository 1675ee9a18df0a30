/*
 * Shows a date picker in a sheet that slides up from the bottom and hands over the chosen date on
 * Done. A showing runs in a set order: content built, sheet set, options configured, then the
 * picker is placed in the sheet, styled and presented. Each showing has a number; Done, Cancel, a
 * click on the dimming, the sheet's destruction and a failed presentation all lead to
 * finishShowing(), which acts once per number. The shared picker is reused from showing to
 * showing, while others delete themselves after theirs.
 */
#include "UI/DatePickerViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/ViewController.h"
#include "UI/SafeArea.h"
#include "UI/SheetHost.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// The guarded pointer turns null if the shared picker is ever deleted, and shared() then makes
// another.
QPointer<DatePickerViewController>& sharedRef()
{
    static QPointer<DatePickerViewController> picker;
    return picker;
}

// An invalid date means "not given", so callers pass an empty QDateTime for a limit or selection
// they do not want.
std::optional<QDateTime> present(const QDateTime& date)
{
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}
} // namespace

DatePickerViewController::DatePickerViewController(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DatePickerViewController"));
    btnDoneTitleFont = UIFont::regularValueFont();
    btnCancelTitleFont = UIFont::regularValueFont();
    lblTitleFont = UIFont::boldMediumFont();
    btnDoneTitleColor = QColor(0, 122, 255);
    btnCancelTitleColor = QColor(0, 122, 255);
    lblTitleText = localizedString(QStringLiteral("Select"));
    loadContentView();
}

DatePickerViewController::~DatePickerViewController() = default;

DatePickerViewController* DatePickerViewController::shared()
{
    if (!sharedRef())
        sharedRef() = new DatePickerViewController();
    return sharedRef();
}

bool DatePickerViewController::isShared() const
{
    // Compares with the stored pointer directly, as going through shared() would create a picker
    // just to ask.
    return sharedRef() == this;
}

SlideInPresentationManager& DatePickerViewController::slideInTransitioningDelegate()
{
    // Made once and kept. The handler reads m_vc and m_showing at the time of the click, so it
    // serves later showings too.
    if (!m_slideIn) {
        m_slideIn.emplace();
        // Closed by a click on the dimming: no Done, but the showing is over all the same.
        m_slideIn->setTapDismissalHandler([this](ViewController* presented) {
            if (presented && presented == m_vc)
                finishShowing(m_showing, ShowingEnd::other);
        });
    }
    return *m_slideIn;
}

void DatePickerViewController::loadContentView()
{
    // The old content is deleted later, not at once: a Done action may open the picker again while
    // the click of a button in there is still being handled.
    if (m_viewContent) {
        m_viewContent->hide();
        m_viewContent->deleteLater();
    }
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("viewContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(content);
    bar->setObjectName(QStringLiteral("viewBtns"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(50);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(0);
    auto* cancel = new QPushButton(bar);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setFixedSize(80, 40);
    cancel->setCursor(Qt::PointingHandCursor);
    auto* title = new QLabel(bar);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);
    auto* done = new QPushButton(bar);
    done->setObjectName(QStringLiteral("btnDone"));
    done->setFixedSize(80, 40);
    done->setCursor(Qt::PointingHandCursor);
    row->addWidget(cancel);
    row->addWidget(title, 1);
    row->addWidget(done);
    column->addWidget(bar);

    column->addWidget(SheetHost::makeHairline(content, QStringLiteral("viewBtnsSeparator")));

    auto* main = new QWidget(content);
    main->setObjectName(QStringLiteral("viewMain"));
    main->setAttribute(Qt::WA_StyledBackground);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto* wheel = new DatePickerWheel(main);
    wheel->setObjectName(QStringLiteral("datePicker"));
    mainLayout->addWidget(wheel);
    column->addWidget(main, 1);

    // A widget has only one layout, so a rebuild reuses the first one. Old content is hidden and
    // takes no room in it until it is deleted.
    auto* fill = qobject_cast<QVBoxLayout*>(layout());
    if (!fill) {
        fill = new QVBoxLayout(this);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    fill->addWidget(content);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    content->show();

    m_viewContent = content;
    m_viewBtns = bar;
    m_viewMain = main;
    m_btnCancel = cancel;
    m_btnDone = done;
    m_lblTitle = title;
    m_datePicker = wheel;
    // These connections belong to the widgets just made and end with them, so a rebuild leaves no
    // duplicates behind.
    connect(cancel, &QPushButton::clicked, this, [this, cancel]() { btnCancelTapped(cancel); });
    connect(done, &QPushButton::clicked, this, [this, done]() { btnDoneTapped(done); });
    connect(wheel, &DatePickerWheel::valueChanged, this, [this, wheel]() { datePickerDidChangeValue(wheel); });
}

void DatePickerViewController::configure(const QDateTime& initialSelection, const QDateTime& maximumDate,
                                         const QDateTime& minimumDate, DatePickerMode mode, DoneAction doneAction,
                                         bool animated, QWidget* sender, Completion dismissDoneCompletion,
                                         Completion presentCompletion)
{
    // Kept as well as applied, because applyInitialDate() reads it and the animated flag from the
    // members.
    m_initialSelection = present(initialSelection);
    m_doneAction = std::move(doneAction);
    m_sender = sender;
    m_animated = animated;
    m_dismissDoneCompletion = std::move(dismissDoneCompletion);
    m_presentCompletion = std::move(presentCompletion);
    if (!m_datePicker)
        return;
    m_datePicker->setDatePickerMode(mode);
    // The limits come before the initial date, since applyInitialDate() reads the minimum back
    // from the wheel when no selection was given.
    m_datePicker->setMinimumDate(present(minimumDate));
    m_datePicker->setMaximumDate(present(maximumDate));
    m_datePicker->setPreferredDatePickerStyle(DatePickerStyle::wheels);
    applyInitialDate();
}

void DatePickerViewController::setSheet(ViewController* sheet)
{
    // Raising the number makes each earlier showing out of date, so an ending of it that arrives
    // late is ignored.
    ++m_showing;
    m_vc = sheet;
    sheet->setObjectName(QStringLiteral("datePickerSheet"));
    // However the sheet goes, the picker leaves it first: the shared one lives on.
    const quint64 showing = m_showing;
    // The number is captured by value: if sheet 4 is destroyed while showing 5 is up, the call
    // carries 4 and does nothing. The signal comes before the sheet deletes its children, which
    // gives the picker time to leave.
    connect(sheet, &QObject::destroyed, this, [this, showing]() { finishShowing(showing, ShowingEnd::other); });
}

void DatePickerViewController::applyInitialDate()
{
    if (!m_datePicker)
        return;
    const bool animate = m_animated.value_or(false);
    // The selection wins over the minimum date; with neither, the wheel keeps the date it has.
    if (m_initialSelection)
        m_datePicker->setDate(*m_initialSelection, animate);
    else if (m_datePicker->minimumDate())
        m_datePicker->setDate(*m_datePicker->minimumDate(), animate);
}

DatePickerViewController* DatePickerViewController::makeDatePicker(const QDateTime& initialSelection,
                                                                   const QDateTime& maximumDate,
                                                                   const QDateTime& minimumDate, DatePickerMode mode,
                                                                   DoneAction doneAction, bool animated,
                                                                   QWidget* sender, Completion dismissDoneCompletion,
                                                                   Completion presentCompletion)
{
    // Returned unpresented, with the picker and its sheet not yet joined. The caller has to call
    // presentDatePicker(), since a picker of this kind is deleted at the end of its showing.
    auto* picker = new DatePickerViewController();
    picker->setSheet(new ViewController());
    picker->configure(initialSelection, maximumDate, minimumDate, mode, std::move(doneAction), animated, sender,
                      std::move(dismissDoneCompletion), std::move(presentCompletion));
    return picker;
}

void DatePickerViewController::showDatePicker(const QDateTime& initialSelection, const QDateTime& maximumDate,
                                              const QDateTime& minimumDate, DatePickerMode mode, DoneAction doneAction,
                                              bool animated, QWidget* sender, ViewController* presenter,
                                              Completion dismissDoneCompletion, Completion presentCompletion)
{
    DatePickerViewController* picker = shared();
    // The shared picker's content is rebuilt for each showing, because reset() discards it when
    // the last one ends. This must come before configure(), which sets the options on the new
    // wheel.
    picker->loadContentView();
    picker->setSheet(new ViewController());
    picker->configure(initialSelection, maximumDate, minimumDate, mode, std::move(doneAction), animated, sender,
                      std::move(dismissDoneCompletion), std::move(presentCompletion));
    picker->presentDatePicker(presenter);
}

void DatePickerViewController::placeInHostView()
{
    if (!m_vc)
        return;
    // A widget refuses a second layout, so any existing one has to go first.
    delete m_vc->layout();
    auto* layout = new QVBoxLayout(m_vc);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes all spare height and so pushes the picker to the bottom of the sheet.
    layout->addStretch(1);
    // Changing the parent hides a widget, which is why show() is called at the end.
    setParent(m_vc);
    setFixedHeight(viewHeight);
    layout->addWidget(this);
    if (QWidget* strip = SheetHost::makeBottomStrip(m_vc, pickerViewColor))
        layout->addWidget(strip);
    show();
}

void DatePickerViewController::applyStyle()
{
    // Texts, colours and fonts are set again for every showing, so values assigned before
    // presenting, the constructor's included, do not last.
    lblTitleText = localizedString(QStringLiteral("Select"));
    lblTitleColor = UIColor::customBlue();
    lblTitleFont = UIFont::boldMediumFont();
    btnCancelTitle = localizedString(QStringLiteral("Cancel"));
    btnCancelTitleColor = UIColor::customSubtitle();
    btnCancelTitleFont = UIFont::regularValueFont();
    btnDoneTitle = localizedString(QStringLiteral("Done"));
    btnDoneTitleColor = UIColor::customBlue();
    btnDoneTitleFont = UIFont::regularValueFont();

    // The titles are optional because they are cleared once the sheet is up; an unset one is
    // passed as an empty text.
    SheetHost::styleBarButton(m_btnCancel, btnCancelTitle.value_or(QString()), btnCancelTitleColor, btnCancelTitleFont,
                              btnCancelColor);
    SheetHost::styleBarButton(m_btnDone, btnDoneTitle.value_or(QString()), btnDoneTitleColor, btnDoneTitleFont,
                              btnDoneColor);
    SheetHost::fitBarButton(m_btnCancel, 80, 40);
    SheetHost::fitBarButton(m_btnDone, 80, 40);
    if (m_viewContent)
        m_viewContent->setStyleSheet(SheetHost::roundedTopStyle(QStringLiteral("viewContent"), pickerViewColor));
    if (m_viewMain)
        m_viewMain->setStyleSheet(
            QStringLiteral("QWidget#viewMain { background-color: %1; }").arg(pickerViewColor.name(QColor::HexArgb)));
    if (m_viewBtns)
        m_viewBtns->setStyleSheet(SheetHost::roundedTopStyle(QStringLiteral("viewBtns"), viewBtnsColor));
    if (m_lblTitle) {
        m_lblTitle->setText(lblTitleText);
        m_lblTitle->setFont(lblTitleFont);
        // The label draws its text in the palette's WindowText colour, so changing that role is
        // enough.
        QPalette pal = m_lblTitle->palette();
        pal.setColor(QPalette::WindowText, lblTitleColor);
        m_lblTitle->setPalette(pal);
    }
}

void DatePickerViewController::presentDatePicker(ViewController* presenter)
{
    SheetHost::endEditing();
    // Placed before anything is presented, so the sheet already holds the picker when it slides
    // in.
    placeInHostView();
    applyStyle();
    SlideInPresentationManager& manager = slideInTransitioningDelegate();
    manager.setDirection(PresentationDirection::bottom);
    // The share of the screen's height that the sheet covers. A picker 300 high with an inset of
    // 34 on a screen of 800, for instance, gives 334 / 800, about 0.42.
    manager.setRatio((viewHeight + SafeArea::bottomInset()) / screenHeight());
    if (m_vc)
        manager.setAsTransitioningDelegate(m_vc);

    ViewController* host = presenter ? presenter : SheetHost::windowRootViewController();
    // Guarded, because code run by present() may delete the sheet, which is looked at again
    // afterwards.
    QPointer<ViewController> sheet = m_vc;
    if (!host || !sheet) {
        // Nothing shows; the blank screen must not keep this picker.
        finishShowing(m_showing, ShowingEnd::other);
        if (sheet)
            sheet->deleteLater();
        return;
    }
    QPointer<DatePickerViewController> self(this);
    // The callback may run after the picker has gone, so it holds a guarded pointer instead of
    // this.
    host->present(sheet, true, [self]() {
        if (!self)
            return;
        self->btnCancelTitle.reset();
        self->btnDoneTitle.reset();
    });
    // Having no presenting controller after the call is the sign that the sheet was not taken.
    if (sheet && !sheet->presentingViewController()) {
        // The presenter refused (it already presents something).
        finishShowing(m_showing, ShowingEnd::other);
        // Deleted only after finishShowing() has moved the picker out; as a child of the sheet it
        // would be deleted along with it.
        sheet->deleteLater();
        return;
    }
    // Both failed cases have returned by now, so this does not run for a refused sheet. It is
    // called once present() returns, not from its callback.
    if (m_presentCompletion)
        m_presentCompletion();
}

void DatePickerViewController::reset()
{
    hide();
    // Leaving the sheet keeps the picker alive when the sheet is deleted.
    setParent(nullptr);
    if (m_viewContent) {
        // Later: reset may run inside the click of a button in there.
        m_viewContent->hide();
        m_viewContent->setParent(nullptr);
        m_viewContent->deleteLater();
    }
    // With no sheet recorded, a late click on the dimming no longer matches. The actions are not
    // cleared here: finishShowing() still reads the Done completion after this call.
    m_vc = nullptr;
    m_initialSelection.reset();
    m_sender = nullptr;
    m_animated.reset();
}

void DatePickerViewController::finishShowing(quint64 showing, ShowingEnd end)
{
    // Lets through only the current showing, and that only once. After Done on showing 5, the
    // dismissal reports 5 and acts; the sheet's later destruction reports 5 again and is turned
    // away here.
    if (m_showing != showing || m_finishedShowing == showing)
        return;
    // Recorded before the clean-up, so an ending reported in the midst of it is ignored.
    m_finishedShowing = showing;
    reset();
    // After Done or Cancel of any date picker, the shared one's leftovers go too.
    DatePickerViewController* sharedPicker = sharedRef();
    if (end != ShowingEnd::other && sharedPicker && sharedPicker != this && sharedPicker->vc())
        sharedPicker->reset();
    // A copy, because the completion may show the picker again and so overwrite the member while
    // it runs. Cancel and the other endings get an empty one.
    const Completion completion = end == ShowingEnd::done ? m_dismissDoneCompletion : Completion();
    // A picker made for one use goes once its showing is over.
    if (!isShared())
        deleteLater();
    // Runs last, when this showing is fully cleaned up and a new one can start. Deletion waits for
    // the event loop, so the picker still exists during the call.
    if (completion)
        completion();
}

void DatePickerViewController::btnDoneTapped(QPushButton* sender)
{
    Q_UNUSED(sender)
    // Copies: the completion may open the shared picker again.
    const DoneAction action = m_doneAction;
    const QPointer<ViewController> sheet = m_vc;
    const quint64 showing = m_showing;
    // The action gets the date while the sheet is still up. If it opens the shared picker again,
    // m_vc and m_showing move on, say from 5 to 6; the values saved above still dismiss sheet 5,
    // and its ending leaves showing 6 alone.
    if (action && m_datePicker)
        action(m_datePicker->date());
    dismissSheet(sheet, showing, ShowingEnd::done);
}

// Cancel takes the same way out as Done, but neither the Done action nor the completion runs.
void DatePickerViewController::btnCancelTapped(QPushButton* sender)
{
    Q_UNUSED(sender)
    dismissSheet(m_vc, m_showing, ShowingEnd::cancel);
}

void DatePickerViewController::dismissSheet(QPointer<ViewController> sheet, quint64 showing, ShowingEnd end)
{
    // A sheet that is already gone has nothing to dismiss, yet the showing must still be finished.
    if (!sheet) {
        finishShowing(showing, end);
        return;
    }
    QPointer<DatePickerViewController> self(this);
    // The showing ends when the dismissal calls back, not at the click. By then the picker may be
    // gone or showing something else, which the guarded pointer and the captured number cover.
    sheet->dismiss(true, [self, showing, end]() {
        if (self)
            self->finishShowing(showing, end);
    });
}

void DatePickerViewController::datePickerDidChangeValue(DatePickerWheel* sender)
{
    Q_UNUSED(sender)
}
