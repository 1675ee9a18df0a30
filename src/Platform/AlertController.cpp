/*
 * Turns a title, message, optional content screen and list of actions into a dialog card over a
 * dimmed background. loadView builds the widgets once from what was stored before it, so actions
 * and content added later get no place in the card. layoutCard only positions the finished cards
 * and runs again on every resize. A button click, or a press beside an action sheet, ends in
 * triggerAction, which closes the screen and then runs the chosen handler.
 */
#include "Platform/AlertController.h"

#include "Base/FontPalette.h"
#include "Platform/AnimationSettings.h"
#include "Platform/ModalPresentation.h"
#include "Platform/PresentationContainer.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int alertWidth = 270;
constexpr int cornerRadius = 14;
constexpr int sheetMargin = 8;
const QColor tintBlue(0x00, 0x7A, 0xFF);
const QColor destructiveRed(0xFF, 0x3B, 0x30);
const QColor hairline(0x3C, 0x3C, 0x43, 0x49);

// Alerts fade in and out over the dimmed window instead of sliding.
class AlertPresentation : public ModalPresentation {
public:
    // Returns the fade unstarted, or null when there is no screen to fade. The opacity effect
    // belongs to the screen, and the animation drives its "opacity" property.
    QAbstractAnimation* transition(PresentationContainer* container, bool presenting) override
    {
        ViewController* screen = container->presentedViewController();
        if (!screen)
            return nullptr;
        auto* effect = new QGraphicsOpacityEffect(screen);
        screen->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity");
        fade->setDuration(AnimationSettings::duration(200));
        fade->setStartValue(presenting ? 0.0 : 1.0);
        fade->setEndValue(presenting ? 1.0 : 0.0);
        // The animation has not started yet, so the first value is set by hand; otherwise a
        // presented screen could flash at full opacity.
        effect->setOpacity(presenting ? 0.0 : 1.0);
        // Once fully visible the screen drops the effect and paints directly again. A closing
        // screen keeps it, so it stays invisible after the fade.
        if (presenting) {
            QObject::connect(fade, &QAbstractAnimation::finished, screen,
                             [screen]() { screen->setGraphicsEffect(nullptr); });
        }
        return fade;
    }
};

QString buttonStyle(AlertActionStyle style, int pixelSize)
{
    // Colour marks only destructive actions and weight only cancel ones, so a cancel button is
    // blue and semibold.
    const QColor colour = style == AlertActionStyle::destructive ? destructiveRed : tintBlue;
    const char* weight = style == AlertActionStyle::cancel ? "600" : "400";
    return QStringLiteral("QPushButton { color: %1; background: transparent; border: none; font-size: %2px; "
                          "font-weight: %3; } QPushButton:pressed { background: rgba(0, 0, 0, 20); }")
        .arg(colour.name())
        .arg(pixelSize)
        .arg(QLatin1String(weight));
}

QFrame* hairlineRule(bool vertical)
{
    auto* rule = new QFrame;
    // A fixed width of QWIDGETSIZE_MAX would also be the minimum, forcing the card that wide.
    // Resetting the minimum to 0 leaves a rule that stretches or shrinks with the card.
    rule->setFixedSize(vertical ? QSize(1, 44) : QSize(QWIDGETSIZE_MAX, 1));
    if (!vertical)
        rule->setMinimumWidth(0);
    // HexArgb keeps the colour's alpha; the default name() would drop it and draw an opaque line.
    rule->setStyleSheet(QStringLiteral("background: %1;").arg(hairline.name(QColor::HexArgb)));
    if (!vertical)
        rule->setFixedHeight(1);
    return rule;
}
} // namespace

AlertController::AlertController(const QString& title, const QString& message, AlertStyle style)
    : m_title(title), m_message(message), m_style(style)
{
    setObjectName(QStringLiteral("alertController"));
    setModalPresentationStyle(ModalPresentationStyle::custom);
    setModalPresentation(std::make_shared<AlertPresentation>());
}

void AlertController::addAction(const AlertAction& action)
{
    m_actions.append(action);
}

void AlertController::setContentViewController(ViewController* content)
{
    // Only remembered here: the content moves into the card in loadView, when the card exists.
    m_content = content;
    if (content)
        addChild(content);
}

QPushButton* AlertController::actionButton(int index) const
{
    // Finds the button by the object name loadView gives it, so the result is null before loading
    // or for an index without an action.
    return findChild<QPushButton*>(QStringLiteral("alertAction%1").arg(index));
}

void AlertController::triggerAction(int index)
{
    if (index < 0 || index >= m_actions.size() || m_triggered)
        return;
    // Set before closing starts, so a second click during the fade cannot run another handler.
    m_triggered = true;
    // The handler may run when this alert is already gone, so the lambda holds its own copy of the
    // action and nothing of the alert.
    const AlertAction action = m_actions.at(index);
    auto run = [action]() {
        if (action.handler)
            action.handler(action);
    };
    if (presentingViewController())
        dismiss(true, run); // the handler runs once the alert has closed
    else
        run();
}

QWidget* AlertController::makeCard(bool cancelGroup)
{
    auto* card = new QWidget(this);
    // The name doubles as the style sheet's id selector below, which keeps the background and
    // rounded corners off the labels and buttons inside.
    card->setObjectName(cancelGroup ? QStringLiteral("alertCancelCard") : QStringLiteral("alertCard"));
    // Makes a plain widget paint its style sheet background.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#%1 { background: rgba(255, 255, 255, 245); border-radius: %2px; }")
                            .arg(card->objectName())
                            .arg(cornerRadius));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return card;
}

void AlertController::loadView()
{
    const bool sheet = m_style == AlertStyle::actionSheet;
    m_card = makeCard(false);
    auto* column = static_cast<QVBoxLayout*>(m_card->layout());

    // With neither text the whole padded block is left out, and the column stays empty so that the
    // first button gets no rule above it.
    if (!m_title.isEmpty() || !m_message.isEmpty()) {
        auto* texts = new QWidget(m_card);
        auto* textColumn = new QVBoxLayout(texts);
        textColumn->setContentsMargins(16, sheet ? 14 : 20, 16, sheet ? 14 : 20);
        textColumn->setSpacing(4);
        auto addLabel = [&](const QString& text, const char* name, const QFont& font, const QColor& colour) {
            if (text.isEmpty())
                return;
            auto* label = new QLabel(text, texts);
            label->setObjectName(QLatin1String(name));
            label->setFont(font);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            // Markup in a title or message shows as typed instead of being rendered.
            label->setTextFormat(Qt::PlainText);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colour);
            label->setPalette(palette);
            textColumn->addWidget(label);
        };
        const QColor titleColour = sheet ? QColor(0x8A, 0x8A, 0x8E) : QColor(Qt::black);
        addLabel(m_title, "alertTitle", UIFont::systemFont(sheet ? 13 : 17, QFont::DemiBold), titleColour);
        addLabel(m_message, "alertMessage", UIFont::systemFont(13), sheet ? QColor(0x8A, 0x8A, 0x8E) : Qt::black);
        column->addWidget(texts);
    }
    if (m_content) {
        if (column->count() > 0)
            column->addWidget(hairlineRule(false));
        // The content's widget moves into the card, but its parent screen remains this alert,
        // which is what didMoveToParent reports.
        m_content->setParent(m_card);
        column->addWidget(m_content);
        m_content->didMoveToParent(this);
    }

    // An action sheet keeps its cancel action apart, at the bottom.
    QList<int> main;
    // Both lists hold indexes into m_actions, so names and clicks still match the original order.
    // A sheet with default, cancel and destructive actions gives main {0, 2} and cancel {1}.
    QList<int> cancel;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (sheet && m_actions.at(i).style == AlertActionStyle::cancel)
            cancel.append(i);
        else
            main.append(i);
    }
    auto makeButton = [this, sheet](int index, QWidget* parent) {
        const AlertAction& action = m_actions.at(index);
        auto* button = new QPushButton(action.title, parent);
        button->setObjectName(QStringLiteral("alertAction%1").arg(index));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(sheet ? 57 : 44);
        button->setStyleSheet(buttonStyle(action.style, sheet ? 20 : 17));
        connect(button, &QPushButton::clicked, this, [this, index]() { triggerAction(index); });
        m_buttons.append(button);
        return button;
    };

    // Exactly two actions of an alert share a row, in the order added; other counts, and sheets,
    // stack them. An alert's cancel action is in main too, so it counts here.
    const bool sideBySide = !sheet && main.size() == 2;
    if (sideBySide) {
        column->addWidget(hairlineRule(false));
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(makeButton(main.at(0), m_card));
        row->addWidget(hairlineRule(true));
        row->addWidget(makeButton(main.at(1), m_card));
        column->addLayout(row);
    } else {
        for (int index : std::as_const(main)) {
            if (column->count() > 0)
                column->addWidget(hairlineRule(false));
            column->addWidget(makeButton(index, m_card));
        }
    }
    if (!cancel.isEmpty()) {
        m_cancelCard = makeCard(true);
        auto* cancelColumn = static_cast<QVBoxLayout*>(m_cancelCard->layout());
        for (int index : std::as_const(cancel))
            cancelColumn->addWidget(makeButton(index, m_cancelCard));
    }
    layoutCard();
}

void AlertController::layoutCard()
{
    // A resize can arrive before loadView has made the card.
    if (!m_card)
        return;
    if (m_style == AlertStyle::alert) {
        // Narrow windows shrink the card to keep the margins: 280 wide gives 280 - 16 = 264
        // instead of 270.
        const int width = qMin(alertWidth, this->width() - 2 * sheetMargin);
        // Wrapped labels make the height depend on the width. The layout answers -1 when nothing
        // in it wraps, and then the size hint serves.
        const int height = m_card->layout()->heightForWidth(width) > 0 ? m_card->layout()->heightForWidth(width)
                                                                       : m_card->sizeHint().height();
        m_card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
        return;
    }
    const int width = this->width() - 2 * sheetMargin;
    // A sheet is stacked from the bottom up. At height 800 with a 57 high cancel button, bottom
    // starts at 792, the cancel card's top is at 735, and the main card ends at 727.
    int bottom = this->height() - sheetMargin;
    if (m_cancelCard) {
        const int height = m_cancelCard->sizeHint().height();
        m_cancelCard->setGeometry(sheetMargin, bottom - height, width, height);
        bottom -= height + sheetMargin;
    }
    const int hint = m_card->layout()->heightForWidth(width);
    // The cap keeps the main card's top at least 40 below the window's top, however many actions
    // there are.
    const int height = qMin(hint > 0 ? hint : m_card->sizeHint().height(), bottom - 40);
    m_card->setGeometry(sheetMargin, bottom - height, width, height);
}

void AlertController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    layoutCard();
}

void AlertController::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Alpha 102 of 255 dims what lies behind by 40%; the cards are child widgets and paint over
    // it.
    painter.fillRect(rect(), QColor(0, 0, 0, 102));
}

void AlertController::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from travelling on to the parent widget. For an alert that is
    // all that happens.
    event->accept();
    if (m_style != AlertStyle::actionSheet)
        return;
    const QPoint at = event->position().toPoint();
    // Presses on the labels or padding of a card also arrive here and must not count as beside it.
    if ((m_card && m_card->geometry().contains(at)) || (m_cancelCard && m_cancelCard->geometry().contains(at)))
        return;
    // A tap beside an action sheet is its cancel action.
    for (int i = 0; i < m_actions.size(); ++i) {
        // The first cancel action wins; a sheet without one stays open.
        if (m_actions.at(i).style == AlertActionStyle::cancel) {
            triggerAction(i);
            return;
        }
    }
}
