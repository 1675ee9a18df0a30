#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

// Pull to refresh for a scroll area or list: pulling down past the top (mouse drag
// or wheel) by the threshold starts refreshing and emits refreshRequested; the owner
// calls endRefreshing when the reload is done. beginRefreshing shows it without a
// signal, as when a screen starts a reload itself.
class RefreshControl : public QWidget {
    Q_OBJECT
public:
    // The title defaults to the localized "Pull to Refresh".
    explicit RefreshControl(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }

    // Becomes the area's refresh control; the control is re-parented to the area.
    void attach(QAbstractScrollArea* area);
    QAbstractScrollArea* scrollArea() const;
    static RefreshControl* of(const QAbstractScrollArea* area);

    bool isRefreshing() const { return m_refreshing; }
    void beginRefreshing();
    void endRefreshing();

    int pullThreshold() const { return m_threshold; }
    void setPullThreshold(int pixels);
    int pullDistance() const { return m_pull; }

    // The gesture in steps: how far the content is pulled down, then let go.
    void pull(int distance);
    void release();

    static constexpr int kBarHeight = 60;

signals:
    void refreshRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool atTop() const;
    void place();
    void trigger();

    // Held as plain objects: compared and checked with qobject_cast, never downcast blindly.
    QPointer<QObject> m_area;
    QPointer<QObject> m_viewport;
    QString m_title;
    bool m_refreshing = false;
    int m_threshold = 70;
    int m_pull = 0;
    int m_pressY = -1;
    int m_angle = 0;
    QTimer* m_spin = nullptr;
    QTimer* m_wheelIdle = nullptr;
};
