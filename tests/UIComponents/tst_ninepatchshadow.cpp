#include "Base/ColorPalette.h"
#include "UI/FormStyle.h"
#include "UI/GradientView.h"
#include "UI/NinePatchShadow.h"
#include "UI/ViewHelpers.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QtTest>

#include <algorithm>

// The form cards' shadow, drawn from a nine-patch: it must look as the drop shadow effect it
// stands in for, and stay with its card.
class TestNinePatchShadow : public QObject {
    Q_OBJECT
private slots:
    void looksAsTheDropShadowEffect_data();
    void looksAsTheDropShadowEffect();
    void followsItsCard();
    void styledTwiceKeepsOneShadow();
};

namespace {
constexpr int kRoom = 40;

// A card on a coloured backdrop, shadowed by the effect or by the patch.
QImage renderCard(const QSize& size, qreal blur, qreal corner, qreal ratio, bool effect)
{
    QWidget backdrop;
    backdrop.resize(size + QSize(2 * kRoom, 2 * kRoom));
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, QColor(40, 90, 200));
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
    QWidget* holder = nullptr;
    GradientView* face = FormStyle::makeCard(&backdrop, &holder, QWIDGETSIZE_MAX);
    holder->setGeometry(QRect(QPoint(kRoom, kRoom), size));
    face->setColors({Qt::white});
    face->setCornerRadius(corner);
    QColor tint(0, 0, 0);
    tint.setAlphaF(0.3f);
    if (effect)
        applyCardShadow(holder, tint, QPointF(0, 0), 1.0, blur / 2);
    else
        NinePatchShadow::attach(holder, tint, blur, corner);
    backdrop.show();
    // Rendered at the ratio asked, as the screenshots of the screens are.
    QImage image(backdrop.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    backdrop.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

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
    QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
}

void TestNinePatchShadow::followsItsCard()
{
    QWidget backdrop;
    backdrop.resize(400, 400);
    auto* before = new QWidget(&backdrop);
    auto* card = new QWidget(&backdrop);
    card->setGeometry(50, 60, 100, 80);
    backdrop.show();
    NinePatchShadow* shadow = NinePatchShadow::attach(card, Qt::black, 24, 16);
    QVERIFY(shadow);
    QCOMPARE(NinePatchShadow::of(card), shadow);
    QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(shadow->geometry(), card->geometry().adjusted(-24, -24, 24, 24));
    QVERIFY(shadow->isVisible());
    // Just under its card, over what was under the card before.
    const QObjectList stack = backdrop.children();
    QCOMPARE(stack.indexOf(shadow) + 1, stack.indexOf(card));
    QVERIFY(stack.indexOf(before) < stack.indexOf(shadow));

    card->setGeometry(10, 20, 200, 150);
    QCOMPARE(shadow->geometry(), QRect(10 - 24, 20 - 24, 200 + 48, 150 + 48));
    card->hide();
    QVERIFY(!shadow->isVisible());
    card->show();
    QVERIFY(shadow->isVisible());
    card->raise();
    QCOMPARE(backdrop.children().indexOf(shadow) + 1, backdrop.children().indexOf(card));

    delete card;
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
    QVERIFY(qAbs(shadow->color().alphaF() - 0.3 * UIColor::customShadow().alphaF()) < 0.01);
}

QTEST_MAIN(TestNinePatchShadow)
#include "tst_ninepatchshadow.moc"
