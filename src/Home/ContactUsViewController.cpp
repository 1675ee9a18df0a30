/*
 * Builds a scrolling contact card and opens a phone or mail link when its lines are clicked.
 * loadView() makes the widgets, then viewDidLoad() calls setupScreen(), which sets the title and
 * hands on to setupShadow() and setupLabels(). These use the widgets without checking them, so
 * loadView() has to come first. Clicks on the phone and e-mail labels reach their handlers through
 * eventFilter(), which setupLabels() installs on both.
 */
#include "Home/ContactUsViewController.h"

#include "Base/Bundle.h"
#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Home/HomeStyle.h"
#include "Platform/ImageAssets.h"
#include "UI/AppStoryboard.h"
#include "UI/HeaderView.h"
#include "UI/LocalizedLabel.h"
#include "UI/UrlOpener.h"
#include "UI/ViewHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::contactUs, ContactUsViewController)

ContactUsViewController::ContactUsViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("ContactUsViewController"));
}

// The user's setting wins even when it is empty, because only its presence is tested; otherwise
// the value comes from ServiceDefaults.ini. If neither has the key the result is an empty string,
// which emailClickHandler() takes as no address.
QString ContactUsViewController::contactEmail()
{
    const QString key = QStringLiteral("contact/email");
    QSettings user;
    if (user.contains(key))
        return user.value(key).toString();
    return QSettings(Bundle::path(QStringLiteral("ServiceDefaults.ini")), QSettings::IniFormat).value(key).toString();
}

// Puts a fixed-size icon and a wrapping label side by side. The new icon goes back through the
// reference argument, which sets the caller's member, while the label is made by the caller and
// gets the row as its parent here.
QWidget* ContactUsViewController::makeRow(QWidget* parent, QLabel*& icon, const QString& iconName,
                                          const QString& iconObject, LocalizedLabel* label)
{
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    icon = new QLabel(row);
    icon->setObjectName(iconObject);
    icon->setFixedSize(20, 20);
    icon->setPixmap(ImageAssets::pixmap(iconName, QSize(20, 20), UIColor::customDarkBlueGradient()));
    // Top alignment keeps the icon beside the first line when the label wraps.
    box->addWidget(icon, 0, Qt::AlignTop);
    label->setParent(row);
    label->setWordWrap(true);
    box->addWidget(label, 1);
    return row;
}

void ContactUsViewController::loadView()
{
    HeaderViewController::loadView();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    scrlViewMain = new QScrollArea(this);
    scrlViewMain->setObjectName(QStringLiteral("scrlViewMain"));
    scrlViewMain->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so long labels wrap instead of running off to the
    // side.
    scrlViewMain->setWidgetResizable(true);
    // As on a phone: no bars, the content scrolls by dragging or the wheel.
    scrlViewMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrlViewMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    root->addWidget(scrlViewMain);

    viewScrlViewMain = new QWidget;
    viewScrlViewMain->setObjectName(QStringLiteral("viewScrlViewMain"));
    HomeStyle::fillBackground(viewScrlViewMain, UIColor::customLightBackground());
    auto* content = new QVBoxLayout(viewScrlViewMain);
    content->setObjectName(QStringLiteral("changeConstraint"));
    content->setContentsMargins(16, 20, 16, 20);

    viewShadow = new QWidget(viewScrlViewMain);
    viewShadow->setObjectName(QStringLiteral("viewShadow"));
    auto* shadowBox = new QVBoxLayout(viewShadow);
    shadowBox->setContentsMargins(0, 0, 0, 0);
    // The shadow goes on the outer widget and the rounded corners on this inner card, so each has
    // a widget of its own.
    auto* card = new QWidget(viewShadow);
    // setupShadow() finds the card by this name; with another name its corners would stay square
    // without any error.
    card->setObjectName(QStringLiteral("viewCard"));
    HomeStyle::fillBackground(card, UIColor::customWhite());
    shadowBox->addWidget(card);
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(20, 20, 20, 20);
    lines->setSpacing(12);

    lblContactMinistry = new LocalizedLabel(QStringLiteral("Ministry of Social Justice and Empowerment"), card);
    lblContactMinistry->setObjectName(QStringLiteral("lblContactMinistry"));
    lblContactMinistry->setWordWrap(true);
    lines->addWidget(lblContactMinistry);
    viewSeparator = new QWidget(card);
    viewSeparator->setObjectName(QStringLiteral("viewSeparator"));
    viewSeparator->setFixedHeight(1);
    lines->addWidget(viewSeparator);
    lblOfficerToBeContacted = new LocalizedLabel(QStringLiteral("Officer to be contacted"), card);
    lblOfficerToBeContacted->setObjectName(QStringLiteral("lblOfficerToBeContacted"));
    lines->addWidget(lblOfficerToBeContacted);
    lblOfficerName = new LocalizedLabel(QStringLiteral("Grievance Redressal Officer"), card);
    lblOfficerName->setObjectName(QStringLiteral("lblOfficerName"));
    lblOfficerName->setWordWrap(true);
    lines->addWidget(lblOfficerName);

    lblAddress = new LocalizedLabel(QStringLiteral("Contact Address"));
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lines->addWidget(
        makeRow(card, imgViewMapPin, QStringLiteral("ic_map_pin"), QStringLiteral("imgViewMapPin"), lblAddress));
    lblPhoneNo = new LocalizedLabel(QStringLiteral("Contact Phone Number"));
    lblPhoneNo->setObjectName(QStringLiteral("lblPhoneNo"));
    lines->addWidget(
        makeRow(card, imgViewPhone, QStringLiteral("ic_phone"), QStringLiteral("imgViewPhone"), lblPhoneNo));
    lblEmail = new LocalizedLabel(QStringLiteral("Contact Email Address"));
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    lines->addWidget(makeRow(card, imgViewEmail, QStringLiteral("ic_email"), QStringLiteral("imgViewEmail"), lblEmail));

    content->addWidget(viewShadow);
    // The stretch takes up spare height, so the card stays at the top of a tall window.
    content->addStretch(1);
    // The scroll area takes ownership of the content here. This comes last because Qt wants the
    // widget's layout in place before setWidget().
    scrlViewMain->setWidget(viewScrlViewMain);
}

void ContactUsViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    setupScreen();
}

void ContactUsViewController::setupScreen()
{
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Contact Us")));
    showBackIcon();
    applyChangeConstraintOffset(viewScrlViewMain);
    increaseHeightConstraintsOnPad(imgViewMapPin, 20);
    setupShadow();
    setupLabels();
}

void ContactUsViewController::setupShadow()
{
    applyCardShadow(viewShadow, UIColor::customShadow(), QPointF(0, 0), 0.3, 6);
    if (QWidget* card = viewShadow->findChild<QWidget*>(QStringLiteral("viewCard")))
        setCornerRadius(card, 16, 0, Qt::transparent);
    HomeStyle::fillBackground(viewSeparator, UIColor::customSeparator());
}

void ContactUsViewController::setupLabels()
{
    HomeStyle::styleLabel(lblContactMinistry, UIColor::customDarkBlueGradient(), UIFont::boldLargeFont());
    HomeStyle::styleLabel(lblOfficerToBeContacted, UIColor::customBlack(), UIFont::regularMediumFont());
    HomeStyle::styleLabel(lblOfficerName, UIColor::customBlack(), UIFont::boldMediumFont());
    HomeStyle::styleLabel(lblAddress, UIColor::customBlack(), UIFont::regularValueFont());
    HomeStyle::styleLabel(lblPhoneNo, UIColor::customBlack(), UIFont::regularValueFont());
    HomeStyle::styleLabel(lblEmail, UIColor::customBlack(), UIFont::regularValueFont());
    lblOfficerName->setText(lblOfficerName->text().toUpper());
    lblPhoneNo->setCursor(Qt::PointingHandCursor);
    lblPhoneNo->installEventFilter(this);
    // The address to write to is kept in the accessible description, apart from the label's text.
    // emailClickHandler() reads it back from there, so another text put there would become the
    // mail's recipient.
    lblEmail->setAccessibleDescription(contactEmail());
    lblEmail->setCursor(Qt::PointingHandCursor);
    lblEmail->installEventFilter(this);
}

bool ContactUsViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The type test has to come first, as it is what makes the cast to QMouseEvent valid.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblPhoneNo)
            phoneNoClickHandler();
        else if (watched == lblEmail)
            emailClickHandler();
    }
    // Handled clicks are passed on as well, so the base class decides whether the label still gets
    // the event.
    return HeaderViewController::eventFilter(watched, event);
}

void ContactUsViewController::phoneNoClickHandler()
{
    openURLString(QStringLiteral("tel://") + lblPhoneNo->text());
}

void ContactUsViewController::emailClickHandler()
{
    // Trimming makes an address of spaces alone count as empty, so the handler returns before
    // opening anything.
    const QString address = lblEmail->accessibleDescription().trimmed();
    const QUrl mail(QStringLiteral("mailto:") + address);
    // Without a mail address to write to there is nothing to compose.
    if (address.isEmpty() || !UrlOpener::isAllowed(mail))
        return;
    if (!UrlOpener::open(mail))
        logValues(QStringLiteral("Error sending mail - could not open the mail program"));
}
