#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

// Shows one image, either a decoded one or a bundle image by name (drawn at the
// view's size, optionally as a template in a tint).
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

    explicit ImageView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // A bundle image; an unknown name shows nothing.
    void setImageNamed(const QString& name, const QColor& tint = {});
    void clear();

    QImage image() const { return m_image; }
    // The bundle name shown, or "" for a decoded image or none.
    QString imageName() const { return m_name; }
    bool hasImage() const { return !m_image.isNull() || !m_name.isEmpty(); }

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);
    QColor tintColor() const { return m_tint; }
    // The tint of a bundle image drawn as a template; invalid draws it as it is.
    void setTintColor(const QColor& tint);
    // Rounded corners, drawn smooth (the image is clipped to them).
    qreal cornerRadius() const { return m_radius; }
    void setCornerRadius(qreal radius);
    // Turns the drawing about the view's centre, in degrees clockwise.
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF targetRect(const QSizeF& imageSize) const;
    void drawRounded(QPainter& painter, const QImage& image, const QRectF& target) const;

    QImage m_image;
    QString m_name;
    QColor m_tint;
    ContentMode m_mode = ContentMode::scaleAspectFit;
    qreal m_radius = 0;
    qreal m_rotation = 0;
};
