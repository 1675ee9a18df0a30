/*
 * Paints the rows of a file list and gives their heights. Both methods ask the model for
 * IsHeaderRole, so a row's height and its look follow from the same answer. A header gets a grey
 * band with a bold title; a file row gets an icon, a name shortened to fit and a separator line
 * along its bottom edge.
 */
#include "Files/FileRowDelegate.h"

#include "Files/FileListModel.h"

#include <QIcon>
#include <QPainter>

namespace {
const QColor headerBackground(0xF2, 0xF2, 0xF7);
const QColor headerText(0x6D, 0x6D, 0x72);
const QColor separator(0xC6, 0xC6, 0xC8);
const QColor selected(0xD1, 0xD1, 0xD6);
constexpr int inset = 16;
} // namespace

QSize FileRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool header = index.data(FileListModel::IsHeaderRole).toBool();
    return QSize(option.rect.width(), header ? headerHeight : rowHeight);
}

void FileRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect rect = option.rect;
    QFont font = option.font;
    if (index.data(FileListModel::IsHeaderRole).toBool()) {
        painter->fillRect(rect, headerBackground);
        font.setBold(true);
        font.setPixelSize(15);
        painter->setFont(font);
        painter->setPen(headerText);
        painter->drawText(rect.adjusted(inset, 0, -inset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    painter->fillRect(rect, (option.state & QStyle::State_Selected) ? selected : QColor(Qt::white));
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    // Centres the icon in the row's height: a 56 pixel row leaves (56 - 36) / 2 = 10 pixels above
    // and below it.
    const QRect iconRect(rect.left() + inset, rect.top() + (rect.height() - iconSize) / 2, iconSize, iconSize);
    icon.paint(painter, iconRect);
    font.setPixelSize(17);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QRect textRect = rect.adjusted(iconRect.right() + 1 + 12, 0, -inset - 20, 0);
    // The metrics come from the painter, so its font has to be set before this. Cutting in the
    // middle keeps the end of the name, and so the extension, in sight.
    const QString name =
        painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, textRect.width());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, name);
    painter->setPen(separator);
    painter->drawLine(textRect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
