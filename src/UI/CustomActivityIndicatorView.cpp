#include "UI/CustomActivityIndicatorView.h"

#include "UI/ImageAssets.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
QPixmap requiredImage(const QString& name)
{
    QPixmap image = UIImageNamed(name);
    if (image.isNull())
        qFatal("The bundle has no image \"%s\"; the activity indicator cannot be built", qPrintable(name));
    return image;
}
} // namespace

CustomActivityIndicatorView::CustomActivityIndicatorView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    setupViews();
}

void CustomActivityIndicatorView::setupViews()
{
    m_fullRotationDuration = 1.0;
    m_minProgressUnit = 0.01;
    m_backgroundImage = requiredImage(QStringLiteral("background-large"));
    m_spinnerImage = requiredImage(QStringLiteral("spinner-large"));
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
    m_rotation->setEndValue(m_clockWise ? 360.0 : -360.0);
    m_rotation->setDuration(int(m_fullRotationDuration * 1000));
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
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A circle: corner radius half the height, content clipped to it.
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.setClipPath(circle);
    const QRectF bounds(rect());
    painter.drawPixmap(bounds, m_backgroundImage, QRectF(QPointF(0, 0), m_backgroundImage.size()));
    painter.translate(bounds.center());
    painter.rotate(m_angle);
    painter.translate(-bounds.center());
    painter.drawPixmap(bounds, m_spinnerImage, QRectF(QPointF(0, 0), m_spinnerImage.size()));
}
