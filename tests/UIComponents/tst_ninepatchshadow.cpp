/*
 * Renders the same card twice, once with a reference shadow and once with the shadow under test,
 * and compares the two images pixel by pixel. Form cards are measured against a drop shadow
 * effect, list cards against rings painted directly by a small reference widget. Both routes place
 * the card on a plain backdrop, render it at a chosen pixel ratio and pass only if the largest
 * colour channel difference is within the data row's tolerance. The remaining tests check
 * geometry, stacking, visibility and lifetime of the attached shadow, without comparing images.
 */
#include "Base/ColorPalette.h"
#include "UI/CardShadowView.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/NinePatchShadow.h"
#include "UI/ViewHelpers.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

// The form cards' shadow, drawn from a nine-patch: it must look as the drop shadow effect it
// stands in for, and stay with its card. The list cards' ring shadow, also drawn from a
// patch, must look as its rings painted around the whole card.
class TestNinePatchShadow : public QObject {
    Q_OBJECT
private slots:
    void looksAsTheDropShadowEffect_data();
    void looksAsTheDropShadowEffect();
    void followsItsCard();
    void styledTwiceKeepsOneShadow();
    void cardShadowLooksAsItsRings_data();
    void cardShadowLooksAsItsRings();
};

namespace {
// Must be larger than the widest blur used here, 24, or the shadow would be cut off at the
// backdrop's edge and the comparison would miss its outer part.
constexpr int kRoom = 40;

// A backdrop of one colour with room around a card of `size`.
void fill(QWidget& backdrop, const QSize& size, const QColor& color)
{
    backdrop.resize(size + QSize(2 * kRoom, 2 * kRoom));
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, color);
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
}

// Rendered at the ratio asked, as the screenshots of the screens are.
QImage rendered(QWidget& backdrop, qreal ratio)
{
    backdrop.show();
    // The image is sized in device pixels while painting stays in logical ones: a 415 x 600
    // backdrop at ratio 2 gives 830 x 1200 pixels.
    QImage image(backdrop.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    backdrop.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// A card on a coloured backdrop, shadowed by the effect or by the patch.
QImage renderCard(const QSize& size, qreal blur, qreal corner, qreal ratio, bool effect)
{
    // The backdrop is the parent of all that is made here, so the card and its shadow go with it
    // on return. Only the image outlives the call.
    QWidget backdrop;
    fill(backdrop, size, QColor(40, 90, 200));
    QWidget* holder = nullptr;
    GradientView* face = FormStyle::makeCard(&backdrop, &holder, QWIDGETSIZE_MAX);
    holder->setGeometry(QRect(QPoint(kRoom, kRoom), size));
    face->setColors({Qt::white});
    face->setCornerRadius(corner);
    QColor tint(0, 0, 0);
    tint.setAlphaF(0.3f);
    // The effect helper is given half the blur that the patch is given, 12 against 24, for the two
    // to describe the same shadow.
    if (effect)
        applyCardShadow(holder, tint, QPointF(0, 0), 1.0, blur / 2);
    else
        NinePatchShadow::attach(holder, tint, blur, corner);
    return rendered(backdrop, ratio);
}

// The list card's look with its rings painted around the face itself, whatever its size.
class RingsAroundTheFace : public QWidget {
public:
    // The layout insets the face by the margin, leaving the rings room inside this widget. As a
    // child, the face is painted after paintEvent and covers the middle of the filled rings.
    RingsAroundTheFace(QWidget* parent, qreal corner) : QWidget(parent), m_corner(corner)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(CardShadowView::margin, CardShadowView::margin, CardShadowView::margin,
                                   CardShadowView::margin);
        auto* face = new GradientView(this);
        face->setColors({UIColor::customWhite()});
        face->setCornerRadius(corner, 0, Qt::transparent);
        layout->addWidget(face);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRectF body = QRectF(rect()).adjusted(CardShadowView::margin, CardShadowView::margin,
                                                    -CardShadowView::margin, -CardShadowView::margin);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const qreal radius = 3;
        const int steps = 6;
        // Goes from the outermost ring inwards. With these constants the spread is i pixels, 6
        // down to 1, and fade rises from 1/6 to 1. Each path is filled whole, so the layers add up
        // and the shadow darkens towards the card.
        for (int i = steps; i >= 1; --i) {
            const qreal spread = radius * 2 * qreal(i) / qreal(steps);
            const qreal fade = 1.0 - qreal(i - 1) / qreal(steps);
            QColor ring = UIColor::customShadow();
            // The constants come to 0.125 * fade * fade of the shadow colour's own alpha: 0.125
            // for the innermost ring, about 0.0035 for the outermost.
            ring.setAlphaF(float(ring.alphaF() * 0.3 * fade * fade / qreal(steps) * 2.5));
            QPainterPath path;
            // The radius grows with the spread, which keeps the corners concentric. A square card
            // therefore still gets rounded outer rings.
            path.addRoundedRect(body.adjusted(-spread, -spread, spread, spread), m_corner + spread, m_corner + spread);
            painter.fillPath(path, ring);
        }
    }

private:
    qreal m_corner;
};

QImage renderListCard(const QSize& size, qreal corner, qreal ratio, bool reference)
{
    QWidget backdrop;
    fill(backdrop, size, QColor(240, 240, 240));
    QWidget* card = nullptr;
    if (reference) {
        card = new RingsAroundTheFace(&backdrop, corner);
    } else {
        CardShadowView* holder = CardShadowView::makeCard(&backdrop, nullptr);
        holder->styleCard(corner);
        card = holder;
    }
    // Here the size covers the margin as well, so the reference's face is smaller than the size by
    // the margin on every side. In renderCard the shadow falls outside the size instead.
    card->setGeometry(QRect(QPoint(kRoom, kRoom), size));
    return rendered(backdrop, ratio);
}

// Returns the worst single channel difference, not an average, so one bad pixel is enough to fail.
// Pixels (240, 240, 240) and (238, 240, 235) differ by 5. Both images must have the same size,
// since only the first one's bounds are used; callers compare sizes beforehand.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            largest = std::max(largest, d);
        }
    }
    return largest;
}
} // namespace

void TestNinePatchShadow::looksAsTheDropShadowEffect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("blur");
    QTest::addColumn<qreal>("corner");
    QTest::addColumn<qreal>("ratio");
    // Only rounding may differ; at double density the effect lands its blur a device pixel apart.
    QTest::addColumn<int>("tolerance");
    QTest::newRow("login card") << QSize(335, 520) << 24.0 << 16.0 << 1.0 << 4;
    QTest::newRow("login card, double density") << QSize(335, 520) << 24.0 << 16.0 << 2.0 << 14;
    QTest::newRow("tablet card") << QSize(520, 640) << 24.0 << 16.0 << 1.0 << 4;
    QTest::newRow("small card") << QSize(90, 60) << 24.0 << 16.0 << 1.0 << 4;
    QTest::newRow("tight blur") << QSize(200, 120) << 8.0 << 6.0 << 1.0 << 4;
    QTest::newRow("tight blur, double density") << QSize(200, 120) << 8.0 << 6.0 << 2.0 << 14;
    QTest::newRow("square corners") << QSize(150, 150) << 12.0 << 0.0 << 1.0 << 4;
}

void TestNinePatchShadow::looksAsTheDropShadowEffect()
{
    QFETCH(QSize, size);
    QFETCH(qreal, blur);
    QFETCH(qreal, corner);
    QFETCH(qreal, ratio);
    QFETCH(int, tolerance);
    const QImage effect = renderCard(size, blur, corner, ratio, true);
    const QImage patch = renderCard(size, blur, corner, ratio, false);
    QCOMPARE(patch.size(), effect.size());
    const int difference = largestDifference(effect, patch);
    // The message carries the measured difference, so a failure shows how far beyond the tolerance
    // it went.
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

void TestNinePatchShadow::followsItsCard()
{
    QWidget backdrop;
    backdrop.resize(400, 400);
    // Created before the card, so it lies beneath it and shows whether the shadow is slipped in
    // between rather than sent to the bottom.
    auto* before = new QWidget(&backdrop);
    auto* card = new QWidget(&backdrop);
    card->setGeometry(50, 60, 100, 80);
    backdrop.show();
    NinePatchShadow* shadow = NinePatchShadow::attach(card, Qt::black, 24, 16);
    QVERIFY(shadow);
    QCOMPARE(NinePatchShadow::of(card), shadow);
    QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The shadow reaches one blur radius beyond the card on every side: 50, 60, 100 x 80 becomes
    // 26, 36, 148 x 128.
    QCOMPARE(shadow->geometry(), card->geometry().adjusted(-24, -24, 24, 24));
    QVERIFY(shadow->isVisible());
    // Just under its card, over what was under the card before.
    const QObjectList stack = backdrop.children();
    QCOMPARE(stack.indexOf(shadow) + 1, stack.indexOf(card));
    QVERIFY(stack.indexOf(before) < stack.indexOf(shadow));

    // The checks from here to the raise run without an event loop turn between them, so the shadow
    // must follow within the call that changes the card.
    card->setGeometry(10, 20, 200, 150);
    QCOMPARE(shadow->geometry(), QRect(10 - 24, 20 - 24, 200 + 48, 150 + 48));
    card->hide();
    QVERIFY(!shadow->isVisible());
    card->show();
    QVERIFY(shadow->isVisible());
    // Raising moves the card to the end of the backdrop's child list, which is the stacking order.
    // The shadow has to move along to stay directly beneath it.
    card->raise();
    QCOMPARE(backdrop.children().indexOf(shadow) + 1, backdrop.children().indexOf(card));

    delete card;
    // Retries while events run, so a shadow deleted later through the event loop passes too.
    QTRY_VERIFY(backdrop.findChildren<NinePatchShadow*>().isEmpty());
}

void TestNinePatchShadow::styledTwiceKeepsOneShadow()
{
    QWidget backdrop;
    QWidget* holder = nullptr;
    FormStyle::makeCard(&backdrop, &holder, QWIDGETSIZE_MAX);
    FormStyle::styleCard(holder);
    FormStyle::styleCard(holder);
    QCOMPARE(backdrop.findChildren<NinePatchShadow*>().size(), 1);
    // The card is never rendered offscreen through an effect any more.
    QVERIFY(!holder->graphicsEffect());
    NinePatchShadow* shadow = NinePatchShadow::of(holder);
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 24.0);
    // The expected alpha is 0.3 of the shadow colour's own alpha. The small allowance covers the
    // rounding of alpha stored in a QColor.
    QVERIFY(qAbs(shadow->color().alphaF() - 0.3 * UIColor::customShadow().alphaF()) < 0.01);
}

void TestNinePatchShadow::cardShadowLooksAsItsRings_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("corner");
    QTest::addColumn<qreal>("ratio");
    // The patch is composed on its own before it lands: a level or two of rounding.
    QTest::addColumn<int>("tolerance");
    QTest::newRow("grievance card") << QSize(355, 460) << 10.0 << 1.0 << 2;
    QTest::newRow("grievance card, double density") << QSize(355, 460) << 10.0 << 2.0 << 2;
    QTest::newRow("grievance card, triple density") << QSize(355, 460) << 10.0 << 3.0 << 2;
    // At a fractional density the rings are painted, not patched.
    QTest::newRow("grievance card, density 1.5") << QSize(355, 460) << 10.0 << 1.5 << 2;
    QTest::newRow("notification card") << QSize(355, 120) << 12.0 << 2.0 << 2;
    QTest::newRow("square corners") << QSize(200, 100) << 0.0 << 1.0 << 2;
    // Too small for the patch: painted whole.
    QTest::newRow("tiny card") << QSize(30, 24) << 10.0 << 2.0 << 2;
    QTest::newRow("face just big enough") << QSize(48, 48) << 10.0 << 2.0 << 2;
}

void TestNinePatchShadow::cardShadowLooksAsItsRings()
{
    QFETCH(QSize, size);
    QFETCH(qreal, corner);
    QFETCH(qreal, ratio);
    QFETCH(int, tolerance);
    // The directly painted rings are the reference, and the arguments are otherwise the same, so a
    // difference can come only from how the card draws its face and shadow.
    const QImage rings = renderListCard(size, corner, ratio, true);
    const QImage patch = renderListCard(size, corner, ratio, false);
    QCOMPARE(patch.size(), rings.size());
    const int difference = largestDifference(rings, patch);
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

QTEST_MAIN(TestNinePatchShadow)
#include "tst_ninepatchshadow.moc"
