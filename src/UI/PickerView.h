#pragma once

#include "UI/WeakDelegate.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class PickerViewDataSource;
class QVariantAnimation;

// A wheel of one or more columns, the selected row of each on the band in the middle.
// The user turns a column by dragging it, with the mouse wheel, the arrow keys, or by
// clicking a row above or below the band.
class PickerView : public QWidget {
    Q_OBJECT
public:
    explicit PickerView(QWidget* parent = nullptr);
    ~PickerView() override;

    // Not owned. A data source that is a QObject and is destroyed counts as none.
    void setDataSource(PickerViewDataSource* dataSource);
    PickerViewDataSource* dataSource() const;

    void reloadAllComponents();
    int numberOfComponents() const { return int(m_columns.size()); }
    int numberOfRows(int component) const;
    // -1 when the column has no rows.
    int selectedRow(int component) const;
    void selectRow(int row, int component, bool animated);

    int rowHeight() const;
    // Where a row of a column is drawn now (possibly outside the view).
    QRect rectForRow(int row, int component) const;
    QRect rectForComponent(int component) const;
    // The titles of the rows on the band, one per column.
    QStringList selectedTitles() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Column {
        int rows = 0;
        int selected = -1;
        qreal offset = 0; // the row on the band, fractional while it moves
        QVariantAnimation* animation = nullptr;
    };

    int componentAt(const QPoint& point) const;
    void animateColumn(int component, int row, bool animated);
    void userSelect(int component, int row);
    qreal bandCentre() const { return height() / 2.0; }

    WeakDelegate<PickerViewDataSource> m_dataSource;
    QList<Column> m_columns;

    int m_dragComponent = -1;
    QPoint m_pressPos;
    qreal m_pressOffset = 0;
    bool m_dragging = false;
    int m_focusComponent = 0;
    qreal m_wheelRemainder = 0;
};
