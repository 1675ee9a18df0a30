/*
 * Dresses plain widgets with tags, rounded corners, shadows, tinted backdrops, list backgrounds
 * and placeholder views. What has to last is kept on the widget itself, as a dynamic property or
 * as a child object that is found again by its type, so it goes when the widget goes. Overlays and
 * backdrops follow their parent through an event filter, which copies the parent's size and
 * restores the stacking order. The placeholder views place their labels in resizeEvent, from the
 * screen's width and their own size.
 */
#include "UI/ViewHelpers.h"

#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/ImageAssets.h"
#include "UI/GradientView.h"
#include "UI/RefreshControl.h"
#include "UI/UrlOpener.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const char* const kTagProperty = "tag";

// Keeps a child at its parent's size, and optionally below or above its siblings.
class ParentSizeTracker : public QObject {
public:
    enum class Stack { bottom, top };
    // The tracker is a child of the widget it moves, not of the one it watches, so it goes with
    // that widget and Qt then drops the filter.
    ParentSizeTracker(QWidget* child, QWidget* parent, Stack stack) : QObject(child), m_child(child), m_stack(stack)
    {
        parent->installEventFilter(this);
        // The parent may already have its final size and send no further Resize, so the first fit
        // is made here.
        sync(parent);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* parent = qobject_cast<QWidget*>(watched);
        // The filter stays on the old parent if the child is moved elsewhere; the parent check
        // makes it idle then. ChildAdded counts because a new sibling is stacked on top and would
        // cover an overlay that has to stay above the content.
        if (parent && m_child && m_child->parentWidget() == parent &&
            (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
            sync(parent);
        return false;
    }

private:
    void sync(QWidget* parent)
    {
        m_child->setGeometry(parent->rect());
        if (m_stack == Stack::bottom)
            m_child->lower();
        else
            m_child->raise();
    }
    QPointer<QWidget> m_child;
    Stack m_stack;
};

// Draws a rounded border above the content of its parent.
class BorderOverlay : public QWidget {
public:
    explicit BorderOverlay(QWidget* parent) : QWidget(parent)
    {
        // The overlay covers the whole parent, so without this it would take the clicks meant for
        // the content below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("cornerBorder"));
    }
    void setBorder(qreal radius, qreal width, const QColor& color)
    {
        m_radius = radius;
        m_width = width;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A pen of width 0 still draws a one-pixel line in Qt, so "no border" has to leave before
        // painting.
        if (m_width <= 0 || !m_color.isValid())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_color, m_width));
        // A stroke is centred on its path, so the path moves in by half the width to keep the
        // whole line inside. A width of 2 on a 100 x 40 view draws along a 98 x 38 rectangle
        // starting at (1, 1).
        const qreal inset = m_width / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius, m_radius);
    }

private:
    qreal m_radius = 0;
    qreal m_width = 0;
    QColor m_color;
};

// Clips a widget to its rounded face whenever it is resized.
class RoundedMask : public QObject {
public:
    RoundedMask(QWidget* view, qreal radius) : QObject(view), m_radius(radius)
    {
        setObjectName(QStringLiteral("cornerMask"));
        view->installEventFilter(this);
        apply(view);
    }
    void setRadius(QWidget* view, qreal radius)
    {
        m_radius = radius;
        apply(view);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the constructor installs the filter on a QWidget.
        if (event->type() == QEvent::Resize)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void apply(QWidget* view)
    {
        // Zero or a negative radius removes the mask, which gives the view its square corners
        // back.
        if (m_radius <= 0) {
            view->clearMask();
            return;
        }
        QPainterPath path;
        path.addRoundedRect(QRectF(view->rect()), m_radius, m_radius);
        // A mask is made of whole pixels, so the clipped edge is not smoothed. It clips the
        // children too, and mouse events outside it do not reach the view.
        view->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
    qreal m_radius;
};

// Paints one translucent fill over whatever the parent shows; no pixels are blurred.
class BlurBackdrop : public QWidget {
public:
    BlurBackdrop(QWidget* parent, const QColor& tint) : QWidget(parent), m_tint(tint)
    {
        setObjectName(QStringLiteral("blurBackground"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_tint); }

private:
    QColor m_tint;
};

// The alpha sets how much shows through: 200 of 255 is about 78 percent opaque, 235 about 92
// percent.
QColor blurTint(BlurStyle style)
{
    switch (style) {
    case BlurStyle::extraLight:
        return QColor(255, 255, 255, 230);
    case BlurStyle::light:
        return QColor(248, 248, 250, 200);
    case BlurStyle::dark:
        return QColor(28, 28, 30, 190);
    case BlurStyle::prominent:
        return QColor(242, 242, 247, 235);
    // The regular tint is the return below the switch, which also serves a value outside the enum.
    // Without a default label, compilers that check switches can point out a style that has no
    // case.
    case BlurStyle::regular:
        break;
    }
    return QColor(242, 242, 247, 205);
}

// The black is set in the label's own palette, so it does not follow the theme's text colour.
QLabel* makeMessageLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(UIFont::regularValueFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// Rounds to the nearest whole point, where int() alone would drop the fraction.
int screenWidthPoints()
{
    return int(std::lround(screenWidth()));
}

// The empty-list view. Its labels keep their sizes and stay centred when it is resized.
class NoDataView : public QWidget {
public:
    NoDataView(const QString& message, QWidget* parent) : QWidget(parent), m_label(makeMessageLabel(message, this))
    {
        setObjectName(QStringLiteral("viewNoData"));
        m_label->setObjectName(QStringLiteral("lblNoData"));
        setViewTag(m_label, 100);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The width comes from the screen, not from the view, so the text wraps alike in a view of
        // any width. On a 375 point screen the label is 335 wide: a 375 wide view puts it at x =
        // 20, a 300 wide one at x = -17, overhanging on both sides. A view less than 40 high gives
        // a label of height 0, not a negative one.
        const int labelWidth = screenWidthPoints() - 40;
        m_label->setGeometry((width() - labelWidth) / 2, 20, labelWidth, std::max(0, height() - 40));
    }

private:
    QLabel* m_label;
};

class PullToRefreshView : public QWidget {
public:
    PullToRefreshView(const QString& text, QWidget* parent)
        : QWidget(parent), m_image(new QLabel(this)), m_text(makeMessageLabel(text, this)),
          m_pull(makeMessageLabel(localizedString(QStringLiteral("Pull to Refresh")), this))
    {
        setObjectName(QStringLiteral("viewPullToRefresh"));
        m_image->setObjectName(QStringLiteral("imgPullToRefresh"));
        m_image->setPixmap(UIImageNamed(QStringLiteral("ic_pull_to_refresh"), QSize(37, 37)));
        m_text->setObjectName(QStringLiteral("lblPullToRefreshText"));
        setViewTag(m_text, 100);
        m_pull->setObjectName(QStringLiteral("lblPullToRefresh"));
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int screen = screenWidthPoints();
        // 18 is half of 37 in whole points. In a 375 x 600 view the image starts at (169, 282).
        const QRect image(width() / 2 - 18, height() / 2 - 18, 37, 37);
        m_image->setGeometry(image);
        const int textHeight = m_text->heightForWidth(screen - 20);
        const int textWidth = screen - 40;
        // The lower edge is fixed 10 above the image, so a longer text grows upwards.
        m_text->setGeometry((width() - textWidth) / 2, image.top() - 10 - textHeight, textWidth, textHeight);
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1 before the gap
        // of 10. An image at y = 282 ends in row 318 and this label starts at 329.
        m_pull->setGeometry((width() - (screen - 20)) / 2, image.bottom() + 1 + 10, screen - 20, 30);
    }

private:
    QLabel* m_image;
    QLabel* m_text;
    QLabel* m_pull;
};

// Walks the layout tree, growing the matching layouts. Items that are widgets or spacers return a
// null layout, which the first check absorbs; layouts set on child widgets are not entered. The
// amount is added to the present margins, so a second call grows them again.
void growMargins(QLayout* layout, int amount)
{
    if (!layout)
        return;
    if (layout->objectName() == QLatin1String("changeConstraint")) {
        QMargins margins = layout->contentsMargins();
        margins.setLeft(margins.left() + amount);
        margins.setRight(margins.right() + amount);
        layout->setContentsMargins(margins);
    }
    for (int i = 0; i < layout->count(); ++i)
        growMargins(layout->itemAt(i)->layout(), amount);
}

// Looks at direct children only, so a helper that belongs to a nested view is not mistaken for
// this view's own. It uses dynamic_cast because the helper classes here have no Q_OBJECT, which
// qobject_cast needs.
template <class T> T* directChild(QObject* parent)
{
    for (QObject* child : parent->children())
        if (auto* typed = dynamic_cast<T*>(child))
            return typed;
    return nullptr;
}

QWidget* sizedContainer(QWidget* view, double width, double height)
{
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setAutoFillBackground(false);
    // The new size leads to resizeEvent, for a hidden view when it is first shown, and that is
    // where the labels get their places.
    view->resize(int(std::lround(width)), int(std::lround(height)));
    return view;
}

} // namespace

void setViewTag(QWidget* view, int tag)
{
    if (view)
        view->setProperty(kTagProperty, tag);
}

// A widget without a tag reads as 0, so tag 0 cannot be told from no tag, and viewWithTag(root, 0)
// returns an untagged root.
int viewTag(const QWidget* view)
{
    return view ? view->property(kTagProperty).toInt() : 0;
}

QWidget* viewWithTag(QWidget* root, int tag)
{
    if (!root)
        return nullptr;
    if (viewTag(root) == tag)
        return root;
    for (QWidget* child : root->findChildren<QWidget*>())
        if (viewTag(child) == tag)
            return child;
    return nullptr;
}

void setCornerRadius(QWidget* view, qreal radius, qreal borderWidth, const QColor& borderColor)
{
    if (!view)
        return;
    // A gradient view takes the radius and border itself and gets neither mask nor overlay.
    if (auto* gradient = qobject_cast<GradientView*>(view)) {
        gradient->setCornerRadius(radius, borderWidth, borderColor);
        return;
    }
    // The helpers are reused on later calls; a second mask object would keep its old radius and
    // apply it again at each resize.
    if (auto* mask = directChild<RoundedMask>(view))
        mask->setRadius(view, radius);
    else
        new RoundedMask(view, radius);
    auto* border = directChild<BorderOverlay>(view);
    if (!border) {
        border = new BorderOverlay(view);
        new ParentSizeTracker(border, view, ParentSizeTracker::Stack::top);
        // A child added to a parent that is already visible stays hidden until it is shown.
        border->show();
    }
    border->setBorder(radius, borderWidth, borderColor);
}

void applyCardShadow(QWidget* view, const QColor& color, const QPointF& offset, qreal opacity, qreal radius)
{
    if (!view)
        return;
    auto* shadow = new QGraphicsDropShadowEffect(view);
    QColor tinted = color;
    // The opacity is limited to 0..1 and multiplied by the colour's own alpha: 0.4 on a half
    // transparent colour gives 0.2, and 1.7 counts as 1.
    tinted.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * color.alphaF()));
    shadow->setColor(tinted);
    shadow->setOffset(offset);
    // A layer's shadow radius is roughly half a Gaussian blur's radius.
    shadow->setBlurRadius(radius * 2);
    // The view takes ownership of the effect and deletes the one it had, so a repeated call
    // replaces the shadow.
    view->setGraphicsEffect(shadow);
}

void addBlurBackground(QWidget* view, BlurStyle style, QWidget* front)
{
    if (!view)
        return;
    view->setAutoFillBackground(false);
    auto* backdrop = new BlurBackdrop(view, blurTint(style));
    new ParentSizeTracker(backdrop, view, ParentSizeTracker::Stack::bottom);
    backdrop->show();
    // Raising only reorders siblings, so front counts only when it is a direct child of view.
    if (front && front->parentWidget() == view)
        front->raise();
}

QWidget* makeNoDataView(const QString& message, double width, double height, QWidget* parent)
{
    return sizedContainer(new NoDataView(message, parent), width, height);
}

QWidget* makePullToRefreshView(const QString& text, double width, double height, QWidget* parent)
{
    return sizedContainer(new PullToRefreshView(text, parent), width, height);
}

void setBackgroundView(QAbstractScrollArea* area, QWidget* background)
{
    if (!area)
        return;
    QWidget* previous = backgroundView(area);
    // Setting the same view again must stop here, or the next step would delete the view that is
    // to stay.
    if (previous == background)
        return;
    if (previous)
        previous->deleteLater();
    // Stored before the null check, so that null also clears the old entry. It is held as a
    // QObject pointer because backgroundView reads that type back.
    area->setProperty("backgroundView", QVariant::fromValue<QObject*>(background));
    if (!background)
        return;
    background->setParent(area->viewport());
    new ParentSizeTracker(background, area->viewport(), ParentSizeTracker::Stack::bottom);
    // setParent hides a widget, so it has to be shown again.
    background->show();
}

QWidget* backgroundView(const QAbstractScrollArea* area)
{
    return area ? qobject_cast<QWidget*>(area->property("backgroundView").value<QObject*>()) : nullptr;
}

void addRefreshControl(QAbstractScrollArea* area, RefreshControl* control, QObject* context,
                       std::function<void()> action)
{
    if (!area || !control)
        return;
    control->attach(area);
    // The connection ends when its context is destroyed; without a context the control itself
    // takes that part.
    if (action)
        QObject::connect(control, &RefreshControl::refreshRequested, context ? context : control, std::move(action));
}

void increaseHeightConstraintsOnPad(QWidget* view, double amount)
{
    if (!view || !isIPad())
        return;
    const int grow = int(std::lround(amount));
    // QWIDGETSIZE_MAX means no limit was set, and it stays that way. A fixed height of 50 grown by
    // 10 becomes 60 in both limits; with a positive amount, raising the maximum first keeps the
    // minimum from passing it in between.
    if (view->maximumHeight() < QWIDGETSIZE_MAX)
        view->setMaximumHeight(std::min(QWIDGETSIZE_MAX, view->maximumHeight() + grow));
    if (view->minimumHeight() > 0)
        view->setMinimumHeight(view->minimumHeight() + grow);
}

void applyChangeConstraintOffset(QWidget* view)
{
    if (!view || !isIPad())
        return;
    growMargins(view->layout(), int(std::lround(padConstraintOffset)));
}

void toggleCheckImageConstraints(QWidget* checkImage, bool isCheckShown)
{
    // Without a parent, setVisible(true) would open the widget as a window of its own.
    if (!checkImage || !checkImage->parentWidget())
        return;
    QSizePolicy policy = checkImage->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    checkImage->setSizePolicy(policy);
    checkImage->setVisible(isCheckShown);
}

bool openURLString(const QString& text)
{
    // The listed characters keep their meaning in a URL and stay; others, such as a blank, become
    // "%20". A percent sign is encoded as well, so the text has to come in unencoded: "%20" would
    // turn into "%2520".
    const QByteArray encoded = QUrl::toPercentEncoding(text, "!$&'()*+,;=:@/?");
    if (encoded.isEmpty())
        return false;
    QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    // "tel://" + a number with blanks has no valid host; the number is the same as a path.
    if (!url.isValid() && encoded.left(6).toLower() == "tel://")
        url = QUrl::fromEncoded("tel:" + encoded.mid(6), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    return UrlOpener::open(url);
}
