#pragma once

#include <QColor>
#include <QWidget>

// A row of page marks with a current-page mark that slides along with a
// fractional progress, as a paging carousel scrolls.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);

    // The page position, e.g. 1.5 half-way from the second page to the third.
    // Negative, not-a-number or beyond the last page: ignored; fewer than two pages: nothing moves.
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    // The page whose mark is nearest to the progress.
    int currentPage() const;

    void setElementSize(qreal width, qreal height);
    qreal elementWidth() const { return m_elementWidth; }
    qreal elementHeight() const { return m_elementHeight; }
    void setRadius(qreal radius);
    qreal radius() const { return m_radius; }
    void setPadding(qreal padding);
    qreal padding() const { return m_padding; }

    void setTintColor(const QColor& color);
    QColor tintColor() const { return m_tint; }
    void setCurrentPageTintColor(const QColor& color);
    QColor currentPageTintColor() const { return m_currentTint; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pages = 0;
    qreal m_progress = 0;
    qreal m_elementWidth = 8;
    qreal m_elementHeight = 8;
    qreal m_radius = 4;
    qreal m_padding = 6;
    QColor m_tint = Qt::lightGray;
    QColor m_currentTint = Qt::white;
};
