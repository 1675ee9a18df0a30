#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// A soft shadow under a widget whose face is an opaque rounded rectangle, looking as a
// QGraphicsDropShadowEffect's blur of that face does. The blur is rendered once per look
// into a nine-patch and stretched to the widget's size, so a paint costs a few pixmap
// copies rather than rendering the widget offscreen and blurring it every time. The shadow
// is a sibling just under the widget that follows its geometry and visibility.
class NinePatchShadow : public QWidget {
    Q_OBJECT
public:
    // Puts (or restyles) the shadow under `target`; `blurRadius` as the effect's.
    static NinePatchShadow* attach(QWidget* target, const QColor& color, qreal blurRadius, qreal cornerRadius);
    static NinePatchShadow* of(const QWidget* target);

    QWidget* target() const { return m_target; }
    QColor color() const { return m_color; }
    qreal blurRadius() const { return m_blur; }
    qreal cornerRadius() const { return m_corner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit NinePatchShadow(QWidget* target);
    void follow();
    int extent() const;
    // The patch for a device of that pixel ratio, rendered once per look and ratio.
    QPixmap patch(qreal ratio) const;

    QPointer<QWidget> m_target;
    QColor m_color;
    qreal m_blur = 0;
    qreal m_corner = 0;
};
