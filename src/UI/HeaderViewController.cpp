/*
 * Puts a HeaderView into the navigation bar and turns its button clicks into virtual calls that a
 * screen can override. Loading the view runs four setup steps, which size the header, give the
 * buttons icons and connections, style the labels and prepare the search field. Search state lives
 * in a dynamic property on the search button, not in a member. Search text leaves through the
 * weakly held delegate, which is fetched anew for each call and may be absent.
 */
#include "UI/HeaderViewController.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Platform/ImageAssets.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/NavigationItem.h"
#include "UI/AppStoryboard.h"
#include "UI/HeaderViewTextFieldDelegate.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// Names of dynamic properties kept on the buttons themselves; a button that never had one reads as
// 0 or false.
const char* const insetsProperty = "imageInsets";
const char* const selectedProperty = "selected";

// Sets three roles because widgets differ in the one they draw text with: labels use WindowText,
// line edits Text and buttons ButtonText.
void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    widget->setPalette(pal);
}
} // namespace

HeaderViewController::HeaderViewController(QWidget* parent) : ViewController(parent)
{
    // The header exists from the start, so screens can reach it before their view loads.
    viewHeader = new HeaderView(this);
    // As a child of the screen it would otherwise appear among the screen's own content before it
    // becomes the title view.
    viewHeader->hide();
}

HeaderViewController::~HeaderViewController() = default;

HeaderViewTextFieldDelegate* HeaderViewController::tfDelegate() const
{
    return m_tfDelegate.get();
}

void HeaderViewController::setTfDelegate(HeaderViewTextFieldDelegate* delegate)
{
    m_tfDelegate.set(delegate);
}

void HeaderViewController::viewDidLoad()
{
    // The setup steps are virtual and run here, not in the constructor, so that a subclass's
    // overrides are reached. They should run once per screen: a second pass would connect the
    // buttons again and each click would call its handler twice.
    ViewController::viewDidLoad();
    setupHeaderView();
    setupHeaderButtons();
    setupHeaderLabels();
    setupSearchField();
}

void HeaderViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // After screens that hide the bar (the login screen), it comes back.
    if (NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(false, false);
}

void HeaderViewController::setupHeaderView()
{
    viewHeader->viewHeaderBg->setAutoFillBackground(false);
    NavigationController* nav = navigationController();
    int barHeight = NavigationBar::standardHeight();
    // A bar that has not been laid out yet may report a height of 0; the standard height stands in
    // for it then.
    if (nav && nav->navigationBar() && nav->navigationBar()->height() > 0)
        barHeight = nav->navigationBar()->height();
    viewHeader->setGeometry(0, 0, int(screenWidth()), barHeight);
    // btnBack does this job inside the title view, so the navigation item's own back button would
    // be a second one.
    navigationItem()->setHidesBackButton(true, false);
    navigationItem()->setTitleView(viewHeader);
    // A desktop window has no status bar above the navigation bar.
    viewHeader->constTopStatus = 0;
    if (nav) {
        nav->setNavigationBarHidden(false, true);
        nav->navigationBar()->setShadowHidden(true);
    }
    // Containers are hidden, not buttons, so a screen must show the container again to offer one
    // of these.
    HeaderView::containerOf(viewHeader->btnSearch)->hide();
    HeaderView::containerOf(viewHeader->btnNotification)->hide();
    viewHeader->lblNotificationCount->hide();
    HeaderView::containerOf(viewHeader->btnReset)->hide();
}

void HeaderViewController::setButtonImage(QToolButton* button, const QString& imageName, int insets)
{
    // The icon is the button's shorter side less the inset on both edges: 44 with insets of 10
    // gives 24, and with 16 gives 12. A button without a width counts as buttonSide, and large
    // insets stop at 1 so the size never reaches zero or below.
    const int side = std::max(1, button->width() > 0 ? std::min(button->width(), button->height()) - 2 * insets
                                                     : HeaderView::buttonSide - 2 * insets);
    // An image that cannot be found clears the icon, so the previous one does not linger.
    const QPixmap image = UIImageNamed(imageName, QSize(side, side), UIColor::customWhite());
    button->setIcon(image.isNull() ? QIcon() : QIcon(image));
    button->setIconSize(QSize(side, side));
    button->setProperty(insetsProperty, insets);
}

int HeaderViewController::imageInsets(const QToolButton* button)
{
    return button ? button->property(insetsProperty).toInt() : 0;
}

void HeaderViewController::setupHeaderButtons()
{
    HeaderView* header = viewHeader;
    setButtonImage(header->btnBack, QStringLiteral("ic_header_menu"), 8);
    // The lambda calls the handler virtually, so a subclass's version runs without connecting
    // anything itself.
    connect(header->btnBack, &QToolButton::clicked, this, [this]() { btnBackTapped(); });

    setButtonImage(header->btnNotification, QStringLiteral("ic_header_notification"), 10);
    connect(header->btnNotification, &QToolButton::clicked, this, [this]() { btnNotificationTapped(); });

    setButtonImage(header->btnSearch, QStringLiteral("ic_header_search"), 10);
    // True means search is closed and the next tap opens it; isSearchMode returns the opposite of
    // this flag.
    header->btnSearch->setProperty(selectedProperty, true);
    connect(header->btnSearch, &QToolButton::clicked, this, [this]() { btnSearchTapped(); });

    header->btnReset->setText(localizedString(QStringLiteral("Reset")));
    header->btnReset->setFont(UIFont::regularTitleFont());
    setTextColor(header->btnReset, UIColor::customWhite());
    // Appended to the existing sheet, because setStyleSheet replaces the whole text and the
    // borderless and pressed looks from HeaderView would be lost.
    header->btnReset->setStyleSheet(
        header->btnReset->styleSheet() +
        QStringLiteral("QToolButton { color: %1; }").arg(UIColor::customWhite().name(QColor::HexArgb)));
    connect(header->btnReset, &QToolButton::clicked, this, [this]() { btnResetTapped(); });

    setButtonImage(header->btnEdit, QStringLiteral("ic_edit"), 10);
    connect(header->btnEdit, &QToolButton::clicked, this, [this]() { btnEditTapped(); });

    setButtonImage(header->btnDelete, QStringLiteral("ic_header_delete"), 10);
    connect(header->btnDelete, &QToolButton::clicked, this, [this]() { btnDeleteTapped(); });
}

void HeaderViewController::setupHeaderLabels()
{
    QLabel* title = viewHeader->lblHeaderTitle;
    title->setFont(UIFont::boldMediumFont());
    setTextColor(title, UIColor::customWhite());

    QLabel* badge = viewHeader->lblNotificationCount;
    badge->setFont(UIFont::regularSmallestFont());
    badge->setText(QString());
    // Half the height as radius rounds the badge fully: 16 high gives 8. The height comes from the
    // geometry set in HeaderView, so it must be in place before this.
    badge->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: %3px; }")
            .arg(UIColor::customWhite().name(QColor::HexArgb), UIColor::customRed().name(QColor::HexArgb))
            .arg(badge->height() / 2));
}

void HeaderViewController::setupSearchField()
{
    QLineEdit* field = viewHeader->tfSearch;
    // The title and the field share the same space, so the field stays hidden until search is
    // opened.
    field->hide();
    field->setFont(UIFont::regularMediumFont());
    field->setPlaceholderText(localizedString(QStringLiteral("Search")) + QStringLiteral("..."));
    QPalette pal = field->palette();
    pal.setColor(QPalette::PlaceholderText, UIColor::customWhite());
    pal.setColor(QPalette::Text, UIColor::customWhite());
    field->setPalette(pal);
    connect(field, &QLineEdit::returnPressed, this, [this]() { textFieldShouldReturn(); });
}

void HeaderViewController::showMenuIcon()
{
    setBackButtonImage(QStringLiteral("ic_header_menu"), 8);
}

void HeaderViewController::showBackIcon()
{
    setBackButtonImage(QStringLiteral("ic_header_back"), 10);
}

void HeaderViewController::setBackButtonImage(const QString& imageName, int insets)
{
    setButtonImage(viewHeader->btnBack, imageName, insets);
}

void HeaderViewController::btnBackTapped()
{
    if (NavigationController* nav = navigationController())
        nav->pop(true);
}

void HeaderViewController::btnNotificationTapped()
{
    // Checked before the notification screen is created, so none is built when there is nowhere to
    // push it.
    NavigationController* nav = navigationController();
    if (!nav)
        return;
    nav->push(instantiateViewController(AppStoryboard::notification, QStringLiteral("NotificationViewController")),
              true);
}

void HeaderViewController::btnViewGuidelinesTapped()
{
    logValues(QStringLiteral("btnViewGuidelinesTapped()"));
}

void HeaderViewController::btnResetTapped()
{
    // Reset, edit and delete only log here; a screen that shows one of these buttons overrides its
    // handler to make it act.
    logValues(QStringLiteral("btnResetTapped()"));
}

void HeaderViewController::btnEditTapped()
{
    logValues(QStringLiteral("btnEditTapped()"));
}

void HeaderViewController::btnDeleteTapped()
{
    logValues(QStringLiteral("btnDeleteTapped()"));
}

bool HeaderViewController::isSearchMode() const
{
    return !viewHeader->btnSearch->property(selectedProperty).toBool();
}

// Toggles search. The first tap finds the flag true: the title gives way to the field, the icon
// becomes a cross and typing can start. The next tap finds it false and reverses all of that, also
// emptying the field.
void HeaderViewController::btnSearchTapped()
{
    QToolButton* button = viewHeader->btnSearch;
    QLineEdit* field = viewHeader->tfSearch;
    const bool selected = button->property(selectedProperty).toBool();
    viewHeader->lblHeaderTitle->setHidden(selected);
    field->setVisible(selected);
    if (selected) {
        setButtonImage(button, QStringLiteral("ic_header_close"), 16);
        field->setFocus();
    } else {
        setButtonImage(button, QStringLiteral("ic_header_search"), 10);
        field->clearFocus();
        field->setText(QString());
        // An empty text tells the delegate that the search is over, so it can drop its filter.
        if (HeaderViewTextFieldDelegate* delegate = tfDelegate())
            delegate->didSearchWithText(QString());
    }
    // Flipped last, so a delegate called just above still sees isSearchMode() as true.
    button->setProperty(selectedProperty, !selected);
}

bool HeaderViewController::textFieldShouldReturn()
{
    QLineEdit* field = viewHeader->tfSearch;
    // Only the focus goes; the text and search mode stay, so the user can go on refining the same
    // search.
    field->clearFocus();
    if (HeaderViewTextFieldDelegate* delegate = tfDelegate())
        delegate->didSearchWithText(field->text());
    return true;
}
