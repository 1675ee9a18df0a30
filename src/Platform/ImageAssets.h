#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The bundle's images (Resources/Images/<name>.svg or .png). A name may carry a
// scale suffix or an extension ("folder@2x.png" finds "folder"). A tint draws the
// image as a template: every visible pixel takes the tint, keeping its alpha.
namespace ImageAssets {
QString path(const QString& name);
bool exists(const QString& name);
QSize naturalSize(const QString& name);
// A null pixmap when the bundle has no such image. An empty size gives the natural size.
QPixmap pixmap(const QString& name, const QSize& size = {}, const QColor& tint = {});
QPixmap tinted(const QPixmap& pixmap, const QColor& tint);
QIcon icon(const QString& name, const QColor& tint = {});
// Every image name in the bundle, sorted.
QStringList allNames();
} // namespace ImageAssets

inline QPixmap UIImageNamed(const QString& name, const QSize& size = {}, const QColor& tint = {})
{
    return ImageAssets::pixmap(name, size, tint);
}
