#include "UI/NinePatchShadow.h"

#include "Platform/RenderedImageCache.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTileRules>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

// The straight middle of the face's sides in the patch: long enough that the blur of the
// corners has faded out there, so stretching it is seamless.
constexpr int straightSide = 96;

// The effect itself, run once on a face of the patch's size in a scene. The effect paints
// the face over its shadow; the face is taken out again (by its antialiased coverage), so
// that the real face drawn over the patch gives the effect's very pixels.
QImage renderPatch(const QColor& color, qreal blur, qreal corner, int extent, qreal ratio)
{
    const int side = 2 * int(std::ceil(corner)) + straightSide;
    const int whole = side + 2 * extent;
    QGraphicsScene scene;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, side, side), corner, corner);
    QGraphicsPathItem* face = scene.addPath(outline, Qt::NoPen, Qt::white);
    const auto draw = [&] {
        // At the device's pixel ratio, as the effect blurs in device pixels.
        const int pixels = qCeil(whole * ratio);
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, whole, whole), QRectF(-extent, -extent, whole, whole));
        return image;
    };
    const QImage coverage = draw();
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setColor(color);
    effect->setOffset(0, 0);
    effect->setBlurRadius(blur);
    face->setGraphicsEffect(effect);
    QImage shadow = draw();

    // Painted: c * white + (1 - c) * shadow, with c the face's coverage of the pixel.
    for (int y = 0; y < shadow.height(); ++y) {
        const auto* covered = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const int c = qAlpha(covered[x]);
            if (c == 0)
                continue;
            if (c == 255) {
                line[x] = 0;
                continue;
            }
            const auto part = [&](int painted) { return std::clamp((painted - c) * 255 / (255 - c), 0, 255); };
            const int alpha = part(qAlpha(line[x]));
            line[x] = qRgba(std::min(part(qRed(line[x])), alpha), std::min(part(qGreen(line[x])), alpha),
                            std::min(part(qBlue(line[x])), alpha), alpha);
        }
    }
    shadow.setDevicePixelRatio(1);
    return shadow;
}

} // namespace

NinePatchShadow::NinePatchShadow(QWidget* target) : QWidget(target->parentWidget()), m_target(target)
{
    setObjectName(target->objectName() + QStringLiteral("NinePatchShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    connect(target, &QObject::destroyed, this, &QObject::deleteLater);
}

NinePatchShadow* NinePatchShadow::of(const QWidget* target)
{
    if (!target || !target->parentWidget())
        return nullptr;
    for (auto* shadow : target->parentWidget()->findChildren<NinePatchShadow*>(Qt::FindDirectChildrenOnly)) {
        if (shadow->m_target == target)
            return shadow;
    }
    return nullptr;
}

NinePatchShadow* NinePatchShadow::attach(QWidget* target, const QColor& color, qreal blurRadius, qreal cornerRadius)
{
    if (!target || !target->parentWidget())
        return nullptr;
    NinePatchShadow* shadow = of(target);
    if (!shadow)
        shadow = new NinePatchShadow(target);
    shadow->m_color = color;
    shadow->m_blur = std::max<qreal>(0, blurRadius);
    shadow->m_corner = std::max<qreal>(0, cornerRadius);
    shadow->follow();
    shadow->update();
    return shadow;
}

int NinePatchShadow::extent() const
{
    return int(std::ceil(m_blur));
}

void NinePatchShadow::follow()
{
    if (!m_target)
        return;
    if (parentWidget() != m_target->parentWidget())
        setParent(m_target->parentWidget());
    const int grow = extent();
    setGeometry(m_target->geometry().adjusted(-grow, -grow, grow, grow));
    stackUnder(m_target);
    setVisible(m_target->isVisibleTo(parentWidget()));
}

bool NinePatchShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap NinePatchShadow::patch(qreal ratio) const
{
    const QString key = QStringLiteral("NinePatchShadow:%1:%2:%3:%4")
                            .arg(m_color.name(QColor::HexArgb))
                            .arg(m_blur)
                            .arg(m_corner)
                            .arg(ratio);
    QPixmap found;
    if (!QPixmapCache::find(key, &found)) {
        // Kept between runs too: the blur costs more than drawing the rest of a first screen.
        const QByteArray identity =
            QStringLiteral("%1|%2|Qt %3").arg(key).arg(straightSide).arg(QLatin1String(qVersion())).toUtf8();
        found = QPixmap::fromImage(RenderedImageCache::fetch(
            identity, [&] { return renderPatch(m_color, m_blur, m_corner, extent(), ratio); }));
        QPixmapCache::insert(key, found);
    }
    return found;
}

void NinePatchShadow::paintEvent(QPaintEvent*)
{
    if (m_blur <= 0 || !m_color.isValid())
        return;
    QPainter painter(this);
    // The scale the pixels land at (a screen's ratio, or a rendering into a denser image).
    const qreal ratio = std::max<qreal>(1, std::abs(painter.deviceTransform().m11()));
    const QPixmap pixels = patch(ratio);
    // Corners whole, sides stretched; the centre lies under the opaque face.
    const int margin = extent() + int(std::ceil(m_corner));
    const int sourceMargin = qCeil(margin * ratio);
    qDrawBorderPixmap(&painter, rect(), QMargins(margin, margin, margin, margin), pixels, pixels.rect(),
                      QMargins(sourceMargin, sourceMargin, sourceMargin, sourceMargin), QTileRules(Qt::StretchTile));
}
