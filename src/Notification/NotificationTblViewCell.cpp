/*
 * Builds the card of one notification and refills it for each model it is given. The constructor
 * creates the views first, because the shadow, the fonts and the icon's size are all applied to
 * them. After that configureNotification() changes only the three texts, so one cell can serve
 * many rows in turn.
 */
#include "Notification/NotificationTblViewCell.h"

#include "Base/ColorPalette.h"
#include "Base/DateConverter.h"
#include "Base/FontPalette.h"
#include "Notification/Core/NotificationModel.h"
#include "Platform/ImageAssets.h"
#include "UI/CardShadowView.h"
#include "UI/GradientView.h"
#include "UI/LabelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The least side of the calendar icon; a taller date font enlarges it.
constexpr int kIconSide = 16;
} // namespace

NotificationTblViewCell::NotificationTblViewCell(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NotificationTblViewCell"));
    buildViews();
    setupShadow();
    setupFonts();
    // As tall as the date beside it, on every device.
    const int side = std::max(kIconSide, QFontMetrics(lblDate->font()).ascent());
    // Measured only after setupFonts(), as it depends on the date's font: an ascent of 12 leaves
    // the side at 16, one of 20 raises it to 20.
    imgViewCalender->setFixedSize(side, side);
    imgViewCalender->setPixmap(UIImageNamed(QStringLiteral("ic_calendar"), QSize(side, side)));
}

void NotificationTblViewCell::buildViews()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 0, 10, 0);
    // The list sets the cell's width; what does not fit wraps, it never widens the row.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    GradientView* face = nullptr;
    // Also hands back the card's face, which becomes the parent of the labels and the inner
    // layout.
    viewShadow = CardShadowView::makeCard(this, &face);
    root->addWidget(viewShadow);

    auto* card = new QVBoxLayout(face);
    card->setContentsMargins(16, 14, 16, 14);
    card->setSpacing(8);
    lblTitle = new QLabel(face);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblDesc = new QLabel(face);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));
    for (QLabel* label : {lblTitle, lblDesc}) {
        label->setWordWrap(true);
        // Without this QLabel would guess the format, and a title holding tags could be shown as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        card->addWidget(label);
    }

    auto* dateRow = new QHBoxLayout();
    dateRow->setSpacing(6);
    imgViewCalender = new QLabel(face);
    imgViewCalender->setObjectName(QStringLiteral("imgViewCalender"));
    imgViewCalender->setScaledContents(true);
    lblDate = new QLabel(face);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setTextFormat(Qt::PlainText);
    dateRow->addWidget(imgViewCalender);
    // The stretch gives the date all the spare width, which keeps the icon at its side.
    dateRow->addWidget(lblDate, 1);
    card->addSpacing(2);
    card->addLayout(dateRow);
}

void NotificationTblViewCell::setupShadow()
{
    viewShadow->styleCard(12);
}

void NotificationTblViewCell::setupFonts()
{
    lblTitle->setFont(UIFont::boldValueFont());
    LabelStyle::setTextColor(lblTitle, UIColor::customDarkBlueGradient());
    lblDesc->setFont(UIFont::regularValueFont());
    LabelStyle::setTextColor(lblDesc, UIColor::customBlack());
    lblDate->setFont(UIFont::regularTitleFont());
    LabelStyle::setTextColor(lblDate, UIColor::customBlue());
}

void NotificationTblViewCell::configureNotification(const NotificationModel& model)
{
    lblTitle->setText(model.title);
    // A description that could not be read sets an empty text, which also clears what the previous
    // row left.
    lblDesc->setText(model.decodedStr ? model.decodedStr->toPlainText() : QString());
    const auto date = QDateTime::fromMSecsSinceEpoch(qint64(model.date * 1000.0));
    lblDate->setText(DateConverter::stringFromDate(date, QString::fromLatin1(dateFormat)));
}
