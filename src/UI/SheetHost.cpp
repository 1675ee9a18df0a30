/*
 * Stateless helpers that find the screen to present on and build or style the parts of a bottom
 * sheet. The widgets made here belong to the given parent but are put in no layout; the caller
 * places them.
 */
#include "UI/SheetHost.h"

#include "Base/ColorPalette.h"
#include "Platform/WindowLookup.h"
#include "UI/SafeArea.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

ViewController* SheetHost::windowRootViewController()
{
    if (ViewController* root = WindowLookup::appRootViewController())
        return root;
    return WindowLookup::rootViewController();
}

void SheetHost::endEditing()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

QWidget* SheetHost::makeBottomStrip(QWidget* sheet, const QColor& color)
{
    const int inset = SafeArea::bottomInset();
    if (inset <= 0)
        return nullptr;
    auto* strip = new QWidget(sheet);
    strip->setObjectName(QStringLiteral("viewBottomSafeArea"));
    strip->setFixedHeight(inset);
    // A child widget normally lets its parent's background show through; auto fill makes it paint
    // its own palette's Window colour.
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, color);
    strip->setPalette(pal);
    return strip;
}

QWidget* SheetHost::makeHairline(QWidget* parent, const QString& objectName)
{
    auto* line = new QWidget(parent);
    line->setObjectName(objectName);
    line->setFixedHeight(1);
    line->setBackgroundRole(QPalette::Window);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, UIColor::customSeparator());
    line->setPalette(pal);
    return line;
}

void SheetHost::styleBarButton(QPushButton* button, const QString& title, const QColor& titleColor, const QFont& font,
                               const QColor& background)
{
    if (!button)
        return;
    button->setText(title);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    // The alpha is replaced, not scaled: a title that is already translucent also shows at 0.4
    // while pressed.
    QColor pressed = titleColor;
    pressed.setAlphaF(0.4f);
    // HexArgb keeps the alpha in the colour text; the default name() would drop it and turn a
    // transparent background opaque.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; }"
                       "QPushButton:pressed { color: %3; }")
            .arg(background.name(QColor::HexArgb), titleColor.name(QColor::HexArgb), pressed.name(QColor::HexArgb)));
}

void SheetHost::fitBarButton(QPushButton* button, int minimumWidth, int height)
{
    if (!button)
        return;
    // Measures the button's present font and text, so styleBarButton has to run first. With a
    // minimum of 80, a title 50 wide needs 66 and gets 80; one 90 wide gets 106.
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 16;
    button->setFixedSize(std::max(minimumWidth, textWidth), height);
}

QString SheetHost::roundedTopStyle(const QString& objectName, const QColor& color, int radius)
{
    // The #name selector confines the background and the corners to that one widget; a bare
    // declaration would pass to its children as well.
    return QStringLiteral("QWidget#%1 { background-color: %2; border-top-left-radius: %3px; "
                          "border-top-right-radius: %3px; }")
        .arg(objectName, color.name(QColor::HexArgb))
        .arg(radius);
}
