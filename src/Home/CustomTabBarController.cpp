/*
 * Builds a scrollable tab bar inside a host widget and switches the host between the tabs'
 * screens. The constructor makes the bar, the optional selection view and the tabs, then shows the
 * selected screen; after that a click on a tab's button runs selectTab(), which swaps the screens
 * and restyles the tabs. customParam.selectedControllerIndex is the shared state that the swap and
 * the styling both read. The parts of a tab are found again by their view tags instead of stored
 * pointers, so the tag arithmetic must stay the same wherever it is used. An event filter on the
 * host, the tabs and the badge anchors keeps positions right when sizes change.
 */
#include "Home/CustomTabBarController.h"

#include "Base/NotificationCenter.h"
#include "Home/HomeStyle.h"
#include "Platform/AnimationSettings.h"
#include "Platform/ImageView.h"
#include "Platform/KeyboardManager.h"
#include "Platform/ViewController.h"
#include "UI/ViewHelpers.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Dynamic property of a tab's centre view that holds the title or image its badge sits on;
// buildTabs() writes it and placeBadge() reads it.
const char* const kBadgeAnchorProperty = "badgeAnchor";
// In milliseconds, before AnimationSettings::duration() has its say.
constexpr int kSelectionDuration = 200;

// The bar: a scroll area whose tab area sits inside the record's edge insets.
class TabBarScrollArea : public QScrollArea {
public:
    explicit TabBarScrollArea(QWidget* parent) : QScrollArea(parent) {}
    // setViewportMargins() is protected in Qt, which is why the bar needs a class of its own. The
    // insets are rounded to whole pixels.
    void setInsets(const QMarginsF& insets) { setViewportMargins(insets.toMargins()); }
};

// Looks at the stored type and not at whether the value converts: the text "5", a double and a
// bool are all turned down, although QVariant could make a number of each.
bool isInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The opacity is limited to 0 to 1 and multiplied with the colour's own alpha, so 0.3 on a
// half-transparent colour gives 0.15.
QGraphicsDropShadowEffect* makeShadow(QObject* parent, QColor color, float opacity, const QPointF& offset)
{
    auto* shadow = new QGraphicsDropShadowEffect(parent);
    color.setAlphaF(std::clamp(opacity, 0.0f, 1.0f) * color.alphaF());
    shadow->setColor(color);
    shadow->setOffset(offset);
    shadow->setBlurRadius(6);
    return shadow;
}
} // namespace

// The controller is made without a QObject parent, so destroying the host does not by itself
// delete it. Without a param, customParam keeps its defaults.
CustomTabBarController::CustomTabBarController(const std::optional<TabBarCustomParam>& param, ViewController* parentVC,
                                               QWidget* addTabToView)
    : QObject(nullptr), m_parentVC(parentVC), m_addTabToView(addTabToView)
{
    if (param)
        customParam = *param;
    // The tab screens belong to the host for its whole life; only the shown one is visible.
    for (ViewController* vc : std::as_const(customParam.viewControllers)) {
        // A screen that already has a parent widget is left there until its tab is selected;
        // addSelectedController() moves it then.
        if (vc && addTabToView && !vc->parentWidget()) {
            vc->setParent(addTabToView);
            // An explicit hide() is needed: Qt shows a child along with its parent unless the
            // child was hidden on purpose.
            vc->hide();
        }
    }
    buildTabBar();
}

// The observer goes first, as its callback uses this object. If the host is already gone, there
// are no views left to hide.
CustomTabBarController::~CustomTabBarController()
{
    notificationCenter().removeObserver(this);
    if (!m_addTabToView)
        return;
    // Every view leaves the host's face. What the bar made goes with it; the tab screens and
    // the host's own views stay the host's, hidden.
    const QList<QWidget*> subviews = m_addTabToView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* view : subviews) {
        view->hide();
        // Deletion waits for the event loop, so a tab button whose click leads here is not
        // destroyed while it is still handling that click.
        if (view == m_scrlView || view == m_viewBottomSafeArea)
            view->deleteLater();
    }
}

// Finds a tab by its tag, viewMainTag plus the index. The selection view is a child of the same
// area and is ruled out by pointer, whatever its tag. Null when no tab has the index.
QWidget* CustomTabBarController::tabView(int index) const
{
    if (!m_viewDummyScrlView)
        return nullptr;
    for (QWidget* view : m_viewDummyScrlView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (viewTag(view) == viewMainTag + index && view != m_viewSelection)
            return view;
    }
    return nullptr;
}

// There may be fewer screens than tabs. With three screens, selecting tab 3 gives null here: the
// old screen leaves, the tab is highlighted and no new screen appears.
ViewController* CustomTabBarController::controllerAt(int index) const
{
    if (index < 0 || index >= customParam.viewControllers.size())
        return nullptr;
    return customParam.viewControllers.at(index);
}

// The order matters: the scroll view creates the area that the selection view and the tabs are put
// in, and the tabs must exist before they can be stretched.
void CustomTabBarController::buildTabBar()
{
    setupScrollView();
    if (customParam.showSelectionView)
        setupSelectionView();
    buildTabs();
    addSelectedController();
    stretchTabsToScreenWidth();
    // The selection view and the mask copy the geometry of laid-out views, so they wait a moment.
    // With this object as the timer's context, nothing runs if it is destroyed first.
    QTimer::singleShot(10, this, [this] {
        if (customParam.showSelectionView)
            moveSelectionView(false);
        if (customParam.addShadow)
            applyShadowAndMask();
    });
}

void CustomTabBarController::setupScrollView()
{
    auto* bar = new TabBarScrollArea(m_addTabToView);
    bar->setObjectName(QStringLiteral("scrlViewTabBar"));
    bar->setFrameShape(QFrame::NoFrame);
    bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area must not resize the tab area; layoutTabArea() sets its width, and tabs wider
    // than the bar can then be scrolled.
    bar->setWidgetResizable(false);
    bar->setInsets(customParam.edgeInsets);
    HomeStyle::fillBackground(bar, customParam.tabColor);
    // The viewport covers only the part within the insets, so both it and the bar around it are
    // filled.
    HomeStyle::fillBackground(bar->viewport(), customParam.tabColor);
    m_scrlView = bar;
    if (customParam.addShadow)
        bar->setGraphicsEffect(makeShadow(bar, Qt::lightGray, 0.3f, QPointF(0, -1)));
    bar->show();

    setupBottomSafeAreaView();
    setupScrollContent();
    // Resizes of the host come back through eventFilter() to layoutHost().
    if (m_addTabToView)
        m_addTabToView->installEventFilter(this);

    const QString name = QString::fromLatin1(updateBadgeCountNotification);
    // Dropping an earlier registration first keeps one notification from being applied twice.
    notificationCenter().removeObserver(this, name);
    notificationCenter().addObserver(this, name, [this](const QVariantMap& userInfo) { applyBadgeCount(userInfo); });
    layoutHost();
}

// The filler continues the bar's colour over the bottom safe area. It gets its geometry from
// layoutHost(), and stays at the host's bottom even when the bar is at the top.
void CustomTabBarController::setupBottomSafeAreaView()
{
    auto* filler = new QWidget(m_addTabToView);
    filler->setObjectName(QStringLiteral("viewBottomSafeArea"));
    HomeStyle::fillBackground(filler, customParam.tabColor);
    filler->show();
    m_viewBottomSafeArea = filler;
}

void CustomTabBarController::setupScrollContent()
{
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("viewDummyScrlView"));
    HomeStyle::fillBackground(area, customParam.tabColor);
    auto* row = new QHBoxLayout(area);
    const int spacing = int(std::lround(customParam.viewMainSpacing));
    row->setContentsMargins(spacing, 0, spacing, 0);
    row->setSpacing(spacing);
    row->setSizeConstraint(QLayout::SetNoConstraint);
    m_viewDummyScrlView = area;
    m_scrlView->setWidget(area);
    // The tabs get the height the insets leave: a tab height of 60 with 5 above and 5 below gives
    // 50. Insets larger than the bar give 0, not a negative height.
    area->setFixedHeight(std::max(
        0, int(std::lround(customParam.tabHeight - customParam.edgeInsets.top() - customParam.edgeInsets.bottom()))));
}

// The selection view is a child of the tab area but not part of its row layout, so
// moveSelectionView() alone places it. It starts with no size and therefore can't be seen before
// the first move.
void CustomTabBarController::setupSelectionView()
{
    auto* selection = new QWidget(m_viewDummyScrlView);
    selection->setObjectName(QStringLiteral("viewSelection"));
    setViewTag(selection, viewSelectionTag);
    const qreal radius = customParam.showSelectionCorner ? customParam.viewSelectionCornerRadius : 0;
    selection->setStyleSheet(QStringLiteral("QWidget#viewSelection { background: %1; border-radius: %2px; }")
                                 .arg(customParam.selectedViewColor.name(QColor::HexArgb))
                                 .arg(radius));
    selection->setAttribute(Qt::WA_StyledBackground);
    selection->setGeometry(0, 0, 0, 0);
    // Kept at the bottom of the stack, so that titles, images and buttons are drawn over it.
    selection->lower();
    selection->show();
    m_viewSelection = selection;
}

// The share of each tab once the insets and the gaps are taken off; there is a gap before, between
// and after the tabs. For a width of 375, four tabs, a spacing of 5 and no insets it is (375 - 25)
// / 4 = 87.5. Counting at least one tab avoids a division by zero.
qreal CustomTabBarController::equalTabWidth() const
{
    const int count = std::max<qsizetype>(1, customParam.tabData.size());
    return (customParam.screenWidth() - customParam.viewMainSpacing * (count + 1) - customParam.edgeInsets.left() -
            customParam.edgeInsets.right()) /
           count;
}

QWidget* CustomTabBarController::makeMainView(int index)
{
    auto* main = new QWidget(m_viewDummyScrlView);
    main->setObjectName(QStringLiteral("viewTab%1").arg(index));
    setViewTag(main, viewMainTag + index);
    main->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* box = new QVBoxLayout(main);
    box->setContentsMargins(0, 0, 0, 0);
    // The cast relies on setupScrollContent() having given the area a QHBoxLayout. Tabs line up in
    // the order they are made.
    static_cast<QHBoxLayout*>(m_viewDummyScrlView->layout())->addWidget(main);
    return main;
}

QWidget* CustomTabBarController::makeCenterView(QWidget* mainView)
{
    auto* center = new QWidget(mainView);
    center->setObjectName(QStringLiteral("viewTabCenter"));
    setViewTag(center, viewCenterTag);
    mainView->layout()->addWidget(center);
    // The alignment keeps the centre view at its natural size in the middle of the tab, instead of
    // stretching it over the whole tab.
    mainView->layout()->setAlignment(center, Qt::AlignCenter);
    return center;
}

QLabel* CustomTabBarController::makeTitleLabel(QWidget* centerView, int index)
{
    auto* label = new QLabel(customParam.tabData.at(index).title(), centerView);
    label->setObjectName(QStringLiteral("lblTabTitle"));
    setViewTag(label, lblTag);
    label->setFont(customParam.titleFont);
    label->setAlignment(Qt::AlignCenter);
    HomeStyle::setTextColor(label, index == customParam.selectedControllerIndex ? customParam.selectedTitleColor
                                                                                : customParam.titleColor);
    return label;
}

// The image is made without a parent; buildTabs() puts it into the centre view. Only in template
// mode is it styled by selection, both here and in refreshTabSelection().
ImageView* CustomTabBarController::makeImageView(int index)
{
    auto* image = new ImageView;
    image->setObjectName(QStringLiteral("imgViewTab"));
    setViewTag(image, imgViewTag);
    image->setContentMode(ImageView::ContentMode::scaleAspectFit);
    const int side = int(std::lround(customParam.imgHeight));
    image->setFixedSize(side, side);
    const TabBarModel& tab = customParam.tabData.at(index);
    const bool asTemplate = customParam.imgRenderingMode == ImageRenderingMode::alwaysTemplate;
    if (!tab.img().isEmpty())
        image->setImageNamed(tab.img(), asTemplate ? customParam.imgTintColor : QColor());
    if (asTemplate)
        styleImage(image, index, index == customParam.selectedControllerIndex);
    return image;
}

// The index must lie within tabData, which at() requires; refreshTabSelection() checks this before
// it calls. Without a selected image only the tint changes and the picture stays.
void CustomTabBarController::styleImage(ImageView* image, int index, bool selected) const
{
    const TabBarModel& tab = customParam.tabData.at(index);
    if (tab.selectedImg().isEmpty()) {
        image->setTintColor(selected ? customParam.selectedImgTintColor : customParam.imgTintColor);
        return;
    }
    // A tab with its own selected image swaps images, drawn as they are.
    image->setImageNamed(selected ? tab.selectedImg() : tab.img());
}

// The radius is half the height, which makes the square label a disc. The badge joins no layout,
// as placeBadge() moves it by hand, and it is hidden while it has no text.
QLabel* CustomTabBarController::makeBadgeLabel(QWidget* centerView, int index)
{
    auto* badge = new QLabel(customParam.tabData.at(index).badgeCount, centerView);
    badge->setObjectName(QStringLiteral("lblBadge"));
    setViewTag(badge, lblBadgeTag);
    const int side = int(std::lround(customParam.badgeHeight));
    badge->setFixedSize(side, side);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(customParam.badgeTextFont);
    badge->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; }")
            .arg(customParam.badgeBgColor.name(QColor::HexArgb), customParam.badgeTextColor.name(QColor::HexArgb))
            .arg(customParam.badgeHeight / 2));
    badge->setVisible(!badge->text().isEmpty());
    return badge;
}

// A transparent button lies over the whole tab, so a click anywhere on the tab counts. It is
// outside the tab's layout; the event filter installed here resizes it with the tab.
void CustomTabBarController::addTabButton(QWidget* mainView, int index)
{
    auto* button = new QPushButton(mainView);
    button->setObjectName(QStringLiteral("btnTab%1").arg(index));
    setViewTag(button, btnTag + index);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    button->setGeometry(mainView->rect());
    button->raise();
    // The index is read back from the tag: btnTag + 2 gives tab 2.
    connect(button, &QPushButton::clicked, this, [this, button] { selectTab(viewTag(button) - btnTag); });
    mainView->installEventFilter(this);
}

void CustomTabBarController::buildTabs()
{
    // Set before any tab is made, because eventFilter() uses it to recognise the tabs' tags.
    // applyBadgeCount() later checks its index against it too.
    m_tabCount = int(customParam.tabData.size());
    const qreal width = equalTabWidth();
    // With a width of 87.5 and four tabs, the first three get 87 and the last gets 350 - 261 = 89.
    // The tiny amount added below stops a product like 349.9999999 from losing a pixel.
    const int floorWidth = int(std::floor(width));
    // Whole pixels: every tab gets the floor, the last one the rest.
    const int available = int(std::floor(width * m_tabCount + 1e-6));
    const auto m = [&](qreal value) { return int(std::lround(value)); };
    for (int i = 0; i < m_tabCount; ++i) {
        QWidget* main = makeMainView(i);
        QWidget* center = makeCenterView(main);
        QLabel* title = makeTitleLabel(center, i);
        ImageView* image = customParam.type == TabBarType::title ? nullptr : makeImageView(i);
        QLabel* badge = makeBadgeLabel(center, i);

        QBoxLayout* box = nullptr;
        switch (customParam.type) {
        case TabBarType::title:
            box = new QVBoxLayout(center);
            box->setContentsMargins(m(customParam.titleLeadingTrailingSpacing), m(customParam.titleTopSpacing),
                                    m(customParam.titleLeadingTrailingSpacing), m(customParam.titleBottomSpacing));
            box->addWidget(title);
            break;
        case TabBarType::titleWithImgInTop:
            image->setParent(center);
            box = new QVBoxLayout(center);
            box->setContentsMargins(m(std::max(customParam.titleLeadingTrailingSpacing, customParam.imgLeadingSpacing)),
                                    m(customParam.imgTopSpacing), m(customParam.titleLeadingTrailingSpacing),
                                    m(customParam.titleBottomSpacing));
            box->setSpacing(m(customParam.imgTitleSpacing));
            box->addWidget(image, 0, Qt::AlignHCenter);
            box->addWidget(title);
            break;
        case TabBarType::titleWithImgInSide:
            image->setParent(center);
            box = new QHBoxLayout(center);
            box->setContentsMargins(m(customParam.imgLeadingSpacing), m(customParam.titleTopSpacing),
                                    m(customParam.titleLeadingTrailingSpacing), m(customParam.titleBottomSpacing));
            box->setSpacing(m(customParam.imgTitleSpacing));
            box->addWidget(image, 0, Qt::AlignVCenter);
            box->addWidget(title);
            break;
        }
        // The badge was made before the image was added to the centre view, so it has to be lifted
        // above it.
        badge->raise();

        // A tab without an image has its badge on the title, whatever position was asked for.
        const bool onTitle = customParam.badgePosition == TabBarBadgePosition::aboveTitle || !image;
        QWidget* anchor = onTitle ? static_cast<QWidget*>(title) : static_cast<QWidget*>(image);
        center->setProperty(kBadgeAnchorProperty, QVariant::fromValue<QObject*>(anchor));
        // The layout can move the anchor at any time; watching it lets the badge follow.
        anchor->installEventFilter(this);

        if (customParam.equalWidth)
            main->setFixedWidth(i == m_tabCount - 1 ? std::max(0, available - floorWidth * (m_tabCount - 1))
                                                    : floorWidth);
        // Added after the tab's content, so that the button lies on top and receives the clicks.
        addTabButton(main, i);
        // The bar may already be on screen: views added to it show only when told to.
        main->show();
    }
    layoutTabArea();
}

void CustomTabBarController::placeBadge(QWidget* centerView)
{
    auto* anchor = qobject_cast<QWidget*>(centerView->property(kBadgeAnchorProperty).value<QObject*>());
    QWidget* badge = viewWithTag(centerView, lblBadgeTag);
    if (!anchor || !badge)
        return;
    // The badge's centre sits on the anchor's top trailing corner.
    const QRect frame = anchor->geometry();
    // Anchor and badge share the centre view's coordinates. An anchor at (10, 12) that is 24 wide,
    // with a badge of 18, puts the badge at (25, 3) and its centre at (34, 12).
    const int half = badge->height() / 2;
    badge->move(frame.x() + frame.width() - half, frame.y() - half);
    badge->raise();
}

// Tabs of natural width are widened only when together they are narrower than the screen; wider
// ones stay as they are and scroll. The first layout pass is needed to have a current width to
// compare.
void CustomTabBarController::stretchTabsToScreenWidth()
{
    layoutTabArea();
    if (customParam.equalWidth || !m_viewDummyScrlView)
        return;
    if (m_viewDummyScrlView->width() >= customParam.screenWidth())
        return;
    // Each tab gets the floor and the rest is not handed out: three tabs on 320 without gaps or
    // insets get 106 each, leaving 2 pixels.
    const int width = int(std::floor(equalTabWidth()));
    for (int i = 0; i < m_tabCount; ++i) {
        if (QWidget* main = tabView(i))
            main->setFixedWidth(width);
    }
    layoutTabArea();
}

// Gives the tab area the width its row asks for, or 0 without tabs. Nothing else sets that width,
// so this must run again after tab widths have been changed.
void CustomTabBarController::layoutTabArea()
{
    if (!m_viewDummyScrlView)
        return;
    QLayout* row = m_viewDummyScrlView->layout();
    row->activate();
    const int natural = m_tabCount > 0 ? row->sizeHint().width() : 0;
    m_viewDummyScrlView->resize(natural, m_viewDummyScrlView->height());
    row->activate();
}

// The mask is cut from the area's size at this moment, so the tabs must have been laid out before.
void CustomTabBarController::applyShadowAndMask()
{
    if (!m_viewDummyScrlView)
        return;
    const QColor color = customParam.shadowColor;
    const QPointF offset(customParam.shadowOffset.width(), customParam.shadowOffset.height());
    m_viewDummyScrlView->setGraphicsEffect(makeShadow(m_viewDummyScrlView, color, customParam.shadowOpacity, offset));
    // As a QRectF, right() and bottom() are the true edges; those of a QRect would be one pixel
    // short.
    const QRectF bounds = m_viewDummyScrlView->rect();
    const qreal r = customParam.cornerRadius;
    // cornerTo is a set of bits, one for each corner. A corner that is not in it gets radius 0,
    // and its curve shrinks to the plain corner point.
    const auto rounded = [&](int corner) { return (customParam.cornerTo & corner) ? r : 0.0; };
    QPainterPath path;
    const qreal tl = rounded(cornerTopLeft), tr = rounded(cornerTopRight), bl = rounded(cornerBottomLeft),
                br = rounded(cornerBottomRight);
    // The outline runs clockwise from the top left, each curve bending towards the corner it
    // replaces. With a width of 300 and a radius of 10, the top edge stops at x = 290 and the
    // curve ends at (300, 10).
    path.moveTo(bounds.left() + tl, bounds.top());
    path.lineTo(bounds.right() - tr, bounds.top());
    path.quadTo(bounds.topRight(), QPointF(bounds.right(), bounds.top() + tr));
    path.lineTo(bounds.right(), bounds.bottom() - br);
    path.quadTo(bounds.bottomRight(), QPointF(bounds.right() - br, bounds.bottom()));
    path.lineTo(bounds.left() + bl, bounds.bottom());
    path.quadTo(bounds.bottomLeft(), QPointF(bounds.left(), bounds.bottom() - bl));
    path.lineTo(bounds.left(), bounds.top() + tl);
    path.quadTo(bounds.topLeft(), QPointF(bounds.left() + tl, bounds.top()));
    m_viewDummyScrlView->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

// Needs laid-out tabs, since the target is copied from the selected tab's geometry. When no tab
// has the selected index, the view stays where it is.
void CustomTabBarController::moveSelectionView(bool animated)
{
    if (!customParam.showSelectionView || !m_viewSelection)
        return;
    QWidget* tab = tabView(customParam.selectedControllerIndex);
    if (!tab)
        return;
    const QRect frame = tab->geometry();
    QRect target;
    // In a tab 50 high, a bottom line of 3 starts at y = 47. The other type covers the tab less
    // the inset at both ends: an inset of 4 gives y = 4 and a height of 42.
    if (customParam.selectionType == TabBarSelectionType::bottom) {
        const int height = int(std::lround(customParam.viewSelectionHeight));
        target = QRect(frame.x(), frame.height() - height, frame.width(), height);
    } else {
        const int inset = int(std::lround(customParam.selectionViewTopBottomSpacing));
        target = QRect(frame.x(), frame.y() + inset, frame.width(), frame.height() - 2 * inset);
    }
    // No start value is set, so the movement begins at the view's current geometry.
    auto* move = new QPropertyAnimation(m_viewSelection, "geometry");
    move->setDuration(AnimationSettings::duration(kSelectionDuration));
    move->setEndValue(target);
    // The callback may run after the bar is gone; the guarded pointer is null by then.
    QPointer<QWidget> selection = m_viewSelection;
    AnimationSettings::run(
        move, m_viewSelection,
        [selection, target] {
            if (selection)
                selection->setGeometry(target);
        },
        animated);
}

// Takes out the screen of the current index, so it must run before the index changes. The screen
// stays a hidden child widget of the host and is shown again when its tab is next selected.
void CustomTabBarController::removeSelectedController()
{
    ViewController* vc = controllerAt(customParam.selectedControllerIndex);
    if (!vc)
        return;
    vc->willMoveToParent(nullptr);
    vc->removeFromParent(); // tells it that it moved to no parent
    KeyboardManager::releaseFocusWithin(vc);
    vc->hide();
    // With no shown screen, layoutHost() has nothing to pin on a resize.
    if (m_shown == vc)
        m_shown = nullptr;
}

void CustomTabBarController::addSelectedController()
{
    ViewController* vc = controllerAt(customParam.selectedControllerIndex);
    if (!vc || !m_parentVC || !m_addTabToView)
        return;
    m_parentVC->addChild(vc); // tells it that it moves to the host
    // Reparenting hides a widget in Qt, so it is done only when needed and before show().
    if (vc->parentWidget() != m_addTabToView)
        vc->setParent(m_addTabToView);
    m_shown = vc;
    // Placed before it is shown, so it does not appear at an old size first.
    pinChildView(vc);
    vc->show();
    vc->didMoveToParent(m_parentVC);
}

// The screen takes the room the bar leaves, so the bar must have its geometry already. In a host
// 800 high with a bottom safe area of 34 and a bar of 60 at the bottom, the bar starts at 706 and
// the screen is 706 high.
void CustomTabBarController::pinChildView(ViewController* vc)
{
    if (!vc || !m_addTabToView || !m_scrlView)
        return;
    const QRect host = m_addTabToView->rect();
    const QRect bar = m_scrlView->geometry();
    if (customParam.place == TabBarPlace::bottom) {
        vc->setGeometry(0, 0, host.width(), std::max(0, bar.top()));
    } else {
        // QRect::bottom() is the last row inside the bar, hence the 1. A bar of 60 placed at y =
        // 20 ends at 79, so the screen starts at 80 and, with the bottom at 766, is 686 high.
        const int bottom = host.height() - int(std::lround(customParam.bottomSafeAreaSpacing));
        vc->setGeometry(0, bar.bottom() + 1, host.width(), std::max(0, bottom - bar.bottom() - 1));
    }
}

// Places the bar, then the filler, then the shown screen, whose room depends on the bar. Runs once
// during setup, when no screen is shown yet, and again at each resize of the host.
void CustomTabBarController::layoutHost()
{
    if (!m_addTabToView || !m_scrlView)
        return;
    const QRect host = m_addTabToView->rect();
    const int barHeight = int(std::lround(customParam.tabHeight));
    const int safeBottom = int(std::lround(customParam.bottomSafeAreaSpacing));
    const int barTop = customParam.place == TabBarPlace::bottom ? host.height() - safeBottom - barHeight
                                                                : int(std::lround(customParam.topSafeAreaSpacing));
    m_scrlView->setGeometry(0, barTop, host.width(), barHeight);
    if (m_viewBottomSafeArea)
        m_viewBottomSafeArea->setGeometry(0, host.height() - safeBottom, host.width(), safeBottom);
    if (m_shown)
        pinChildView(m_shown);
}

void CustomTabBarController::refreshTabSelection()
{
    moveSelectionView(true);
    if (!m_viewDummyScrlView)
        return;
    const int selected = customParam.selectedControllerIndex;
    // The same conditions under which makeImageView() styled the image: title-only tabs have none,
    // and outside template mode it does not change with the selection.
    const bool templated =
        customParam.type != TabBarType::title && customParam.imgRenderingMode == ImageRenderingMode::alwaysTemplate;
    for (QWidget* main : m_viewDummyScrlView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QWidget* center = viewWithTag(main, viewCenterTag);
        // The selection view is among the children but has no centre view, so it is passed over.
        if (!center || main == m_viewSelection)
            continue;
        const int index = viewTag(main) - viewMainTag;
        const bool isSelected = index == selected;
        if (auto* title = qobject_cast<QLabel*>(viewWithTag(center, lblTag)))
            HomeStyle::setTextColor(title, isSelected ? customParam.selectedTitleColor : customParam.titleColor);
        // A tab whose entry is gone is skipped.
        if (templated && index >= 0 && index < customParam.tabData.size()) {
            if (auto* image = qobject_cast<ImageView*>(viewWithTag(center, imgViewTag)))
                styleImage(image, index, isSelected);
        }
        // The badge is cleared at the moment of selection only; a count that arrives later shows
        // it again, even on the selected tab.
        if (isSelected && customParam.hideBadgeOnSelection) {
            if (auto* badge = qobject_cast<QLabel*>(viewWithTag(center, lblBadgeTag))) {
                badge->setText(QString());
                badge->hide();
            }
        }
    }
}

// The old screen is looked up through the index, so it must go before the index is changed.
// Selecting the tab already shown takes its screen out and puts it back in.
void CustomTabBarController::selectTab(int index)
{
    removeSelectedController();
    customParam.selectedControllerIndex = index;
    addSelectedController();
    refreshTabSelection();
}

// Updates the badge of one tab from a notification that carries an index and a count, both stored
// as integers; anything else is ignored. Only the label changes, not the tab's entry in tabData.
void CustomTabBarController::applyBadgeCount(const QVariantMap& userInfo)
{
    const QVariant index = userInfo.value(QString::fromLatin1(keyIndex));
    const QVariant value = userInfo.value(QString::fromLatin1(keyBadgeValue));
    if (!isInteger(index) || !isInteger(value))
        return;
    // Compared in 64 bits before narrowing: 4294967296 cut to an int would become 0 and hit the
    // first tab.
    const qlonglong tab = index.toLongLong();
    if (tab < 0 || tab >= m_tabCount)
        return;
    QWidget* main = tabView(int(tab));
    auto* badge = main ? qobject_cast<QLabel*>(viewWithTag(main, lblBadgeTag)) : nullptr;
    if (!badge)
        return;
    const qlonglong count = value.toLongLong();
    // 99 is shown as it is, 100 becomes "99+", and 0 hides the badge.
    badge->setText(count > 99 ? QStringLiteral("99+") : QString::number(count));
    badge->setVisible(count != 0);
}

// Returns false on every path, so the watched views still handle their own events. It tells three
// kinds apart: the host, a tab by its tag, and a badge anchor by its parent's tag.
bool CustomTabBarController::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Resize && type != QEvent::Move && type != QEvent::Show)
        return false;
    if (watched == m_addTabToView) {
        if (type == QEvent::Resize)
            layoutHost();
        return false;
    }
    auto* view = qobject_cast<QWidget*>(watched);
    if (!view)
        return false;
    const int tag = viewTag(view);
    if (tag >= viewMainTag && tag < viewMainTag + m_tabCount) {
        if (QWidget* button = viewWithTag(view, btnTag + (tag - viewMainTag)))
            button->setGeometry(view->rect());
        return false;
    }
    // What moved or changed size is a child of a centre view, so the badge there is put back on
    // its corner.
    if (QWidget* center = view->parentWidget(); center && viewTag(center) == viewCenterTag)
        placeBadge(center);
    return false;
}
