#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

// The holder of a card: it draws a soft shadow around its first child (the
// card's face), following the face's rounded corners. The shadow is drawn
// within the holder, so its layout margins must leave it room (`margin`).
class GradientView;
class QPainter;

class CardShadowView : public QWidget {
    Q_OBJECT
public:
    explicit CardShadowView(QWidget* parent = nullptr);

    // A card in its holder: the holder named "viewShadow" and, filling it but for
    // the shadow's room, the face named "viewCard", which holds the card's contents.
    static CardShadowView* makeCard(QWidget* parent, GradientView** face);
    // The app's card look: the palette's shadow, offset zero, opacity 0.3, and a
    // white face with rounded corners of that radius and no border.
    void styleCard(qreal cornerRadius);

    void setShadow(const QColor& color, const QPointF& offset, qreal opacity, qreal radius = 3);
    QColor shadowColor() const { return m_color; }
    QPointF shadowOffset() const { return m_offset; }
    qreal shadowOpacity() const { return m_opacity; }
    qreal shadowRadius() const { return m_radius; }

    // The first child widget: the face the shadow follows.
    QWidget* face() const;

    // The layout margin that leaves a shadow of the default radius room to show.
    static constexpr int margin = 6;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How far the shadow reaches beyond the face.
    int extent() const;
    // The shadow of a face just big enough for its corners, for a device of that pixel ratio.
    QPixmap patch(qreal corner, qreal ratio) const;
    void paintRings(QPainter& painter, const QRectF& body, qreal corner) const;

    QColor m_color = Qt::black;
    QPointF m_offset;
    qreal m_opacity = 0;
    qreal m_radius = 3;
};
