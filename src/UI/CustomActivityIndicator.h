#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class CustomActivityIndicatorView;
class QWidget;

// The app's one busy indicator: a 50-point spinner centred on a screen's view while a
// request runs. While shown, that view takes no input (clicks, keys, wheel), without
// being greyed out. It keeps no count: callers that overlap requests count themselves.
class CustomActivityIndicator : public QObject {
    Q_OBJECT
public:
    static CustomActivityIndicator& shared();

    static constexpr int kIndicatorHeight = 50;
    // The tag by which hide() finds the indicator in a view's subtree.
    static constexpr int kIndicatorTag = 9999;

    // Made again when the screen it was last shown on took it down with it.
    CustomActivityIndicatorView* activityIndicatorView();

    void setupIndicatorView();
    void show(QWidget* view);
    void hide(QWidget* view);

    // Whether `widget` lies in a view that show() made stop taking input.
    bool isUserInteractionBlocked(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomActivityIndicator();
    void setUserInteractionEnabled(QWidget* view, bool enabled);
    void centre(QWidget* host);

    QPointer<CustomActivityIndicatorView> m_activityIndicatorView;
    QMetaObject::Connection m_hostDestroyed;
    QList<QPointer<QWidget>> m_blockedViews;
};
