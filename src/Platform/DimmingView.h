#pragma once

#include <QColor>
#include <QWidget>

// A layer that darkens what lies under it; a click on it is reported (to close what it dims for).
class DimmingView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal dimAlpha READ dimAlpha WRITE setDimAlpha)
public:
    explicit DimmingView(QWidget* parent = nullptr, const QColor& colour = Qt::black);

    qreal dimAlpha() const { return m_alpha; }
    void setDimAlpha(qreal alpha);
    QColor colour() const { return m_colour; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_colour;
    qreal m_alpha = 0.0;
    bool m_pressed = false;
};
