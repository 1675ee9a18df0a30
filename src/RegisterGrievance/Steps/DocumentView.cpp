/*
 * Shows one attached document as a row: name, date and size on a button, a close button beside it
 * and a separator below. The constructor builds and styles the widgets, and configureDocument()
 * fills them. The size comes from the image in memory, the file on disk or a later answer about a
 * remote address, in that order of preference. Clicks are not handled here; both buttons carry the
 * row's index as their tag for whoever connects them.
 */
#include "RegisterGrievance/Steps/DocumentView.h"

#include "Base/ColorPalette.h"
#include "Base/DateConverter.h"
#include "Base/FontPalette.h"
#include "Platform/ImageAssets.h"
#include "RegisterGrievance/Core/DocumentRules.h"
#include "RegisterGrievance/Core/StoredFileSize.h"
#include "UI/FormStyle.h"
#include "UI/ViewHelpers.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kCloseSide = 18;

// A plain widget fills itself with its palette's Window colour only when autoFillBackground is on,
// so both settings are needed.
void paint(QWidget* view, const QColor& color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}
} // namespace

DocumentView::DocumentView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DocumentView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("contentView"));
    auto* line = new QHBoxLayout(contentView);
    line->setContentsMargins(0, 10, 0, 10);
    line->setSpacing(10);

    btnDocument = new QPushButton(contentView);
    btnDocument->setObjectName(QStringLiteral("btnDocument"));
    btnDocument->setFlat(true);
    btnDocument->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    btnDocument->setMinimumHeight(44);
    auto* texts = new QVBoxLayout(btnDocument);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    lblDocumentName = new QLabel(btnDocument);
    lblDocumentName->setObjectName(QStringLiteral("lblDocumentName"));
    // The labels lie on top of the button; letting the mouse through makes a click on the text a
    // click on btnDocument.
    lblDocumentName->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(lblDocumentName);
    auto* infoLine = new QHBoxLayout;
    infoLine->setSpacing(12);
    lblDocumentInfo = new QLabel(btnDocument);
    lblDocumentInfo->setObjectName(QStringLiteral("lblDocumentInfo"));
    lblDocumentInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblDocumentSize = new QLabel(btnDocument);
    lblDocumentSize->setObjectName(QStringLiteral("lblDocumentSize"));
    lblDocumentSize->setAttribute(Qt::WA_TransparentForMouseEvents);
    infoLine->addWidget(lblDocumentInfo);
    infoLine->addWidget(lblDocumentSize);
    infoLine->addStretch();
    texts->addLayout(infoLine);
    line->addWidget(btnDocument, 1);

    btnClose = new QPushButton(contentView);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFlat(true);
    btnClose->setCursor(Qt::PointingHandCursor);
    btnClose->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    btnClose->setFixedSize(36, 36);
    auto* closeLayout = new QHBoxLayout(btnClose);
    closeLayout->setContentsMargins(0, 0, 0, 0);
    imgViewClose = new QLabel(btnClose);
    imgViewClose->setObjectName(QStringLiteral("imgViewClose"));
    imgViewClose->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgViewClose->setFixedSize(kCloseSide, kCloseSide);
    closeLayout->addWidget(imgViewClose, 0, Qt::AlignCenter);
    line->addWidget(btnClose, 0, Qt::AlignVCenter);
    outer->addWidget(contentView);

    viewSeparator = new QWidget(this);
    viewSeparator->setObjectName(QStringLiteral("viewSeparator"));
    viewSeparator->setFixedHeight(1);
    outer->addWidget(viewSeparator);

    setupLabels();
    setupCloseIcon();
}

void DocumentView::setupLabels()
{
    lblDocumentName->setFont(UIFont::regularValueFont());
    FormStyle::setTextColor(lblDocumentName, UIColor::customBlack());
    lblDocumentName->setWordWrap(true);
    for (QLabel* label : {lblDocumentInfo, lblDocumentSize}) {
        label->setFont(UIFont::regularTitleFont());
        FormStyle::setTextColor(label, UIColor::customSubtitle());
    }
}

void DocumentView::setupCloseIcon()
{
    // Comes before the pixmap, which is made for the view's size at that moment and would not
    // follow a later change.
    increaseHeightConstraintsOnPad(imgViewClose, 10);
    imgViewClose->setPixmap(
        ImageAssets::pixmap(QStringLiteral("ic_header_close"), imgViewClose->size(), UIColor::customRed()));
    paint(viewSeparator, UIColor::customSeparator());
}

// The tags copy m_index to the buttons, so a click can be traced to its row. When a row's position
// changes, its owner has to call this again.
void DocumentView::setIndex(int index)
{
    m_index = index;
    setViewTag(btnDocument, index);
    setViewTag(btnClose, index);
}

int DocumentView::index() const
{
    return m_index;
}

void DocumentView::configureDocument(const DocumentModel& document, int index)
{
    lblDocumentName->setText(DocumentRules::displayName(document));
    lblDocumentInfo->setText(DateConverter::stringFromDate(document.date, QStringLiteral("dd/MM/yyyy")));
    setIndex(index);
    // Emptied first, since some paths below set no size: a document without an address, or a fetch
    // that reports a negative count.
    lblDocumentSize->clear();
    // An image in memory has no file to measure, so it is encoded as PNG and the bytes are
    // counted. It wins over the url.
    if (document.document.canConvert<QImage>()) {
        lblDocumentSize->setText(
            DocumentRules::sizeText(DocumentRules::pngData(document.document.value<QImage>()).size()));
        return;
    }
    if (document.url.isEmpty())
        return;
    if (document.url.isLocalFile()) {
        const QFileInfo info(document.url.toLocalFile());
        // A file that is gone shows no size rather than the 0 QFileInfo reports for it.
        lblDocumentSize->setText(info.exists() ? DocumentRules::sizeText(info.size()) : QString());
        return;
    }
    // The answer can come after the label was deleted; the QPointer is null by then and the text
    // is not set.
    QPointer<QLabel> label(lblDocumentSize);
    StoredFileSize::fetch(document.url, this, [label](qint64 bytes) {
        if (label && bytes >= 0)
            label->setText(DocumentRules::sizeText(bytes));
    });
}
