/*
 * Builds the header's widgets once and leaves them in public pointers for the owning screen to
 * style, wire and show. Two layers fill the header: a background, and above it a content row laid
 * out from left to right. Each button gets its own container inside that row, and containerOf
 * relies on this nesting. Resizing places both layers by hand, as no layout manages them.
 */
#include "UI/HeaderView.h"

#include "Base/DeviceGlobals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The button's parent must stay the container made here: containerOf finds it through
// parentWidget(), and the badge is attached to it as well.
QToolButton* makeButton(QWidget* row, QHBoxLayout* layout, const QString& name, const QString& containerName, int width)
{
    auto* container = new QWidget(row);
    container->setObjectName(containerName);
    auto* inner = new QHBoxLayout(container);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* button = new QToolButton(container);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Pressing a header button leaves the keyboard focus where it was, for instance in the search
    // field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                         "QToolButton:pressed { background: rgba(255, 255, 255, 40); "
                                         "border-radius: 8px; }"));
    button->setFixedSize(width, HeaderView::buttonSide);
    inner->addWidget(button);
    layout->addWidget(container);
    return button;
}
} // namespace

HeaderView::HeaderView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewHeader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Created before the content, because later siblings are stacked on top; in the other order
    // the background would cover the buttons.
    viewHeaderBg = new QWidget(this);
    viewHeaderBg->setObjectName(QStringLiteral("viewHeaderBg"));

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("viewHeaderContent"));
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(0);

    btnBack = makeButton(m_content, row, QStringLiteral("btnBack"), QStringLiteral("viewBack"), constBtnBackWidth);

    lblHeaderTitle = new QLabel(m_content);
    lblHeaderTitle->setObjectName(QStringLiteral("lblHeaderTitle"));
    lblHeaderTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title's own text width is ignored, so a long title cannot push the buttons out of the
    // row; it gets whatever space is left.
    lblHeaderTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addSpacing(6);
    row->addWidget(lblHeaderTitle, 1);

    tfSearch = new QLineEdit(m_content);
    tfSearch->setObjectName(QStringLiteral("tfSearch"));
    tfSearch->setFrame(false);
    tfSearch->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // Same stretch as the title: with one of the two hidden, the other takes all the spare width.
    row->addWidget(tfSearch, 1);

    btnSearch = makeButton(m_content, row, QStringLiteral("btnSearch"), QStringLiteral("viewSearch"), buttonSide);
    btnNotification =
        makeButton(m_content, row, QStringLiteral("btnNotification"), QStringLiteral("viewNotification"), buttonSide);
    // A child of the notification button's container but not in its layout, so the fixed geometry
    // below holds. Being created after the button, it is drawn over it.
    lblNotificationCount = new QLabel(btnNotification->parentWidget());
    lblNotificationCount->setObjectName(QStringLiteral("lblNotificationCount"));
    lblNotificationCount->setAlignment(Qt::AlignCenter);
    // With a side of 44 the badge starts at x = 24 and ends at 40, near the top right corner of
    // the button.
    lblNotificationCount->setGeometry(buttonSide - 20, 6, 16, 16);

    btnReset = makeButton(m_content, row, QStringLiteral("btnReset"), QStringLiteral("viewReset"), 72);
    btnReset->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnEdit = makeButton(m_content, row, QStringLiteral("btnEdit"), QStringLiteral("viewEdit"), buttonSide);
    btnDelete = makeButton(m_content, row, QStringLiteral("btnDelete"), QStringLiteral("viewDelete"), buttonSide);
    // Edit and delete start hidden; a screen that offers them shows their containers.
    containerOf(btnEdit)->hide();
    containerOf(btnDelete)->hide();
}

QWidget* HeaderView::containerOf(QWidget* button)
{
    return button ? button->parentWidget() : nullptr;
}

QSize HeaderView::sizeHint() const
{
    return QSize(int(screenWidth()), buttonSide);
}

void HeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    viewHeaderBg->setGeometry(rect());
    // With an offset of 20 and a height of 64, the content would start at y = 20 and be 44 high,
    // while the background still covers all 64. The offset is read only here, so a changed value
    // shows at the next resize.
    m_content->setGeometry(0, constTopStatus, width(), height() - constTopStatus);
}
