#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

// Pull to refresh for a scroll area or list: pulling down past the top (mouse drag
// or wheel) moves the content down with the pointer, under the bar; a release past the
// threshold starts refreshing and emits refreshRequested, and the bar holds the content
// down until the owner calls endRefreshing, when the content returns to the top.
// beginRefreshing shows it without a signal, as when a screen starts a reload itself.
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
    // How far the content is moved down: the pull, or the bar's height while refreshing.
    int contentOffset() const { return m_offset; }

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
    // Moves the area's viewport down by the offset, or lets the area put it back.
    void applyOffset();
    void keepOffset();

    // Held as plain objects: compared and checked with qobject_cast, never downcast blindly.
    QPointer<QObject> m_area;
    QPointer<QObject> m_viewport;
    QString m_title;
    bool m_refreshing = false;
    int m_threshold = 70;
    int m_pull = 0;
    int m_offset = 0;
    QRect m_resting;
    bool m_applying = false;
    int m_pressY = -1;
    bool m_dragging = false;
    int m_angle = 0;
    QTimer* m_spin = nullptr;
    QTimer* m_wheelIdle = nullptr;
};
