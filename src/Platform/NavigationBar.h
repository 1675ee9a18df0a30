#pragma once

#include "Platform/NavigationItem.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QWidget>

class BarBackButton;
class QLabel;

// The bar above a navigation stack: back button, title (or the item's title view) and the
// item's side widgets. Plain by default; the app's navigation controller paints a gradient.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    static int standardHeight() { return 44; }

    // The item on top; `backTitle` is the previous screen's title for the back button.
    void setItem(NavigationItem* item, bool showsBackButton, const QString& backTitle);
    NavigationItem* item() const { return m_item; }

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }
    // A horizontal gradient from left to right; locations in 0..1, one per colour.
    void setBackgroundGradient(const QList<QColor>& colors, const QList<qreal>& locations);
    void setShadowHidden(bool hidden);
    bool isShadowHidden() const { return m_shadowHidden; }
    void setTintColor(const QColor& color);
    QColor tintColor() const { return m_tint; }
    void setTitleTextColor(const QColor& color);
    void setTitleFont(const QFont& font);

    QLabel* titleLabel() const { return m_titleLabel; }
    BarBackButton* backButton() const { return m_backButton; }

signals:
    void backTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void relayout();
    void releaseItemWidgets();

    QPointer<NavigationItem> m_item;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_leftWidget;
    QPointer<QWidget> m_rightWidget;
    bool m_showsBack = false;
    QString m_backTitle;

    QLabel* m_titleLabel;
    QString m_title;
    BarBackButton* m_backButton;
    QColor m_background;
    QList<QColor> m_gradientColors;
    QList<qreal> m_gradientLocations;
    bool m_shadowHidden = false;
    QColor m_tint;
    QColor m_titleColor;
};
