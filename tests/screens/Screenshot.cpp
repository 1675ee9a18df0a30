/*
 * Paints a widget into an off-screen image and writes it as a PNG, into a directory fixed by a
 * macro at build time.
 */
#include "Screenshot.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace Screenshot {

QString directory()
{
    return QStringLiteral(GRIEVANCE_SCREENSHOT_DIR);
}

QString save(QWidget* widget, const QString& name)
{
    if (!widget || name.isEmpty())
        return {};
    QDir().mkpath(directory());
    const qreal ratio = 2.0;
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Lets painting stay in logical units: a 400 by 800 widget fills 800 by 1600 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    const QString path = QDir(directory()).filePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

} // namespace Screenshot
