#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <utility>

enum class GradientDirection {
    leftToRight,
    rightToLeft,
    topToBottom,
    bottomToTop,
    topLeftToBottomRight,
    bottomRightToTopLeft,
    topRightToBottomLeft,
    bottomLeftToTopRight,
};

// A view painted with a linear gradient; points are in unit space, (0, 0) top left.
// Colours are spread evenly. Without colours it paints nothing.
class GradientView : public QWidget {
    Q_OBJECT
public:
    using Points = std::pair<QPointF, QPointF>;

    explicit GradientView(QWidget* parent = nullptr);

    static Points pointsFor(GradientDirection direction);

    void applyGradient(const QList<QColor>& colors, GradientDirection direction);
    void setColors(const QList<QColor>& colors);
    QList<QColor> colors() const { return m_colors; }
    // The stored pair; absent until a gradient is applied or set.
    std::optional<Points> gradient() const { return m_gradient; }
    void setGradient(const QPointF& start, const QPointF& end);
    QPointF startPoint() const { return m_start; }
    QPointF endPoint() const { return m_end; }

    // Rounded face with an optional border, like a layer's corner radius.
    void setCornerRadius(qreal radius, qreal borderWidth = 0, const QColor& borderColor = {});
    qreal cornerRadius() const { return m_cornerRadius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> m_colors;
    std::optional<Points> m_gradient;
    QPointF m_start{0.5, 0.0};
    QPointF m_end{0.5, 1.0};
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor;
};
