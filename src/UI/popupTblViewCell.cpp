/*
 * Builds a row from a wrapping title and a fixed-size check image above a hairline, and works out
 * its height for a given width. The height is computed from the same margins and spacing that the
 * constructor gives the layouts, so both have to change together. It depends on the title's
 * current text, so lblTitle is filled before the row is measured.
 */
#include "UI/popupTblViewCell.h"

#include "Base/ColorPalette.h"
#include "Platform/ImageAssets.h"
#include "UI/SheetHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int horizontalMargin = 16;
constexpr int verticalMargin = 12;
constexpr int spacing = 12;
constexpr int minimumRowHeight = 50;
} // namespace

popupTblViewCell::popupTblViewCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("popupTblViewCell"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(horizontalMargin, verticalMargin, horizontalMargin, verticalMargin);
    row->setSpacing(spacing);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(true);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    imgSelection = new QLabel(this);
    imgSelection->setObjectName(QStringLiteral("imgSelection"));
    imgSelection->setFixedSize(checkSide, checkSide);
    // The stretch of 1 gives the title all the spare width.
    row->addWidget(lblTitle, 1);
    row->addWidget(imgSelection, 0, Qt::AlignVCenter);
    column->addLayout(row);
    // Rows are parted by a hairline, as in a plain list.
    QWidget* separator = SheetHost::makeHairline(this, QStringLiteral("separator"));
    auto* line = new QHBoxLayout();
    line->setContentsMargins(16, 0, 0, 0);
    line->addWidget(separator);
    column->addLayout(line);
    setMinimumHeight(minimumRowHeight);
}

void popupTblViewCell::setSelectionImage(const QString& imageName)
{
    m_imageName = imageName;
    imgSelection->setPixmap(UIImageNamed(imageName, QSize(checkSide, checkSide)));
}

int popupTblViewCell::heightForWidth(int width) const
{
    // A 335 wide row leaves 335 - 32 - 12 - 24 = 267 for the title; a very narrow one still asks
    // for at least 1.
    const int labelWidth = std::max(1, width - 2 * horizontalMargin - spacing - checkSide);
    const int content = std::max(checkSide, lblTitle->heightForWidth(labelWidth));
    // The extra 1 leaves room for the separator. A content height of 24 gives 49, raised to 50; 40
    // gives 65.
    return std::max(minimumRowHeight, content + 2 * verticalMargin + 1);
}

QSize popupTblViewCell::sizeHint() const
{
    const int width = 335;
    return QSize(width, heightForWidth(width));
}
