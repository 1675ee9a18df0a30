#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// The strip of index titles along the list's right edge; a click or drag on a title reports
// its index, so the list can scroll there.
class SectionIndexView : public QWidget {
    Q_OBJECT
public:
    explicit SectionIndexView(QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    QStringList titles() const { return m_titles; }
    void setTintColor(const QColor& colour);
    // The index under a point of the strip, or -1.
    int indexAt(const QPoint& point) const;

    static constexpr int stripWidth = 18;
    QSize sizeHint() const override;

signals:
    void indexTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect titlesRect() const;

    QStringList m_titles;
    QColor m_tint = QColor(0x00, 0x7A, 0xFF);
    int m_last = -1;
};
