#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// What a screen shows in the navigation bar while it is on top: a title or a title view,
// optional left and right widgets, and whether the back button is hidden.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);
    // Widgets lent to a bar go with the item's screen.
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // A title view fills the bar (all of it when the back button is hidden). The bar takes it
    // as a child while the item shows; the screen keeps owning it.
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides, bool animated = false);

    QWidget* leftWidget() const { return m_leftWidget; }
    void setLeftWidget(QWidget* widget);
    QWidget* rightWidget() const { return m_rightWidget; }
    void setRightWidget(QWidget* widget);

signals:
    void changed();

private:
    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_leftWidget;
    QPointer<QWidget> m_rightWidget;
    bool m_hidesBackButton = false;
};
