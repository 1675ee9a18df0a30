#pragma once

#include <QStyledItemDelegate>

// Draws the list's rows: grey section headers with their title, and file rows with the
// type's icon and the name, a hairline between rows.
class FileRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int headerHeight = 28;
    static constexpr int rowHeight = 56;
    static constexpr int iconSize = 36;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
