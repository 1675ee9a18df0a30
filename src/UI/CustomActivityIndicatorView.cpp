/*
 * Draws two stacked images clipped to a circle and turns the upper one by an angle that a looping
 * animation updates. Starting creates the animation, whose value changes store the angle and ask
 * for a repaint; stopping deletes it and sets the angle back to 0. Direction and duration are read
 * when the animation is created, so a change made while it spins shows at the next start.
 */
#include "UI/CustomActivityIndicatorView.h"

#include "Base/ColorPalette.h"
#include "Platform/ImageAssets.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QVariantAnimation>

namespace {
QPixmap requiredImage(const QString& name)
{
    QPixmap image = UIImageNamed(name);
    // qFatal ends the program, so the caller never receives a null image.
    if (image.isNull())
        qFatal("The bundle has no image \"%s\"; the activity indicator cannot be built", qPrintable(name));
    return image;
}
} // namespace

CustomActivityIndicatorView::CustomActivityIndicatorView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    // Virtual calls made during construction reach this class's own version, so an override in a
    // subclass does not run from here.
    setupViews();
}

void CustomActivityIndicatorView::setupViews()
{
    m_fullRotationDuration = 1.0;
    m_minProgressUnit = 0.01;
    m_backgroundImage = requiredImage(QStringLiteral("background-large"));
    m_spinnerImage = requiredImage(QStringLiteral("spinner-large"));
    // Clicks on the spinner go to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setupConstraints();
}

void CustomActivityIndicatorView::setupConstraints()
{
    // Both images fill the view; paintEvent draws them over the whole rect.
    update();
}

QSize CustomActivityIndicatorView::sizeHint() const
{
    const QSize background = m_backgroundImage.deviceIndependentSize().toSize();
    const QSize spinner = m_spinnerImage.deviceIndependentSize().toSize();
    return background.expandedTo(spinner);
}

void CustomActivityIndicatorView::startAnimating()
{
    if (m_animating)
        return;
    m_animating = true;
    setVisible(true);
    delete m_rotation;
    m_angle = 0;
    m_rotation = new QVariantAnimation(this);
    m_rotation->setObjectName(QStringLiteral("rotation"));
    m_rotation->setStartValue(0.0);
    // Positive angles turn clockwise, because the painter's y axis points down.
    m_rotation->setEndValue(m_clockWise ? 360.0 : -360.0);
    m_rotation->setDuration(int(m_fullRotationDuration * 1000));
    // Repeats until stopAnimating() deletes the animation.
    m_rotation->setLoopCount(-1);
    connect(m_rotation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toReal();
        update();
    });
    m_rotation->start();
}

void CustomActivityIndicatorView::stopAnimating()
{
    if (!m_animating)
        return;
    m_animating = false;
    delete m_rotation;
    m_rotation = nullptr;
    m_angle = 0;
    if (m_hidesWhenStopped)
        setVisible(false);
}

void CustomActivityIndicatorView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const qreal ratio = devicePixelRatioF();
    // The layer is made in device pixels to stay sharp: a 50-point view at ratio 2 gets 100 by 100
    // pixels.
    QImage face(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    {
        // Scoped so that this painter has finished with the image before the image becomes a
        // brush.
        QPainter layer(&face);
        layer.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QRectF bounds(rect());
        // Source rectangles count the pixmap's own pixels, hence size() and not the
        // device-independent size.
        layer.drawPixmap(bounds, m_backgroundImage, QRectF(QPointF(0, 0), m_backgroundImage.size()));
        // Moving the origin to the centre and back makes the image turn about its middle, not its
        // corner.
        layer.translate(bounds.center());
        layer.rotate(m_angle);
        layer.translate(-bounds.center());
        layer.drawPixmap(bounds, m_spinnerImage, QRectF(QPointF(0, 0), m_spinnerImage.size()));
    }
    // A circle: corner radius half the height, the content clipped to it with smooth edges.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QBrush brush(face);
    // Scales the texture from device pixels back to points, so it covers the view exactly once.
    brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setBrush(brush);
    painter.drawEllipse(QRectF(rect()));
    // A hairline rim keeps the white face apart from a light screen behind it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(UIColor::customSeparator(), 1));
    // Inset by half the pen's width, so the whole line falls inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
