#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

// A message banner that drops down from the top edge of a window, stays for a while and goes
// back up; a tap or a swipe sends it away at once. A new banner replaces the one showing.
class DropDownBanner : public QWidget {
    Q_OBJECT
public:
    DropDownBanner(const QString& title, const QString& subtitle, const QPixmap& image, const QColor& background);
    ~DropDownBanner() override;

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* subtitleLabel() const { return m_subtitleLabel; }
    QLabel* imageLabel() const { return m_imageLabel; }
    QColor backgroundColor() const { return m_background; }

    void setDismissesOnTap(bool dismisses) { m_dismissOnTap = dismisses; }
    void setDismissesOnSwipe(bool dismisses) { m_dismissOnSwipe = dismisses; }
    // How long it stays down, in milliseconds (default: defaultDuration()).
    void setDuration(int ms) { m_duration = ms; }
    int duration() const { return m_duration; }

    // Drops the banner over `window` (default: the active window). Without any window the
    // banner deletes itself. It deletes itself once dismissed.
    void showBanner(QWidget* window = nullptr);
    void dismiss(bool animated = true);
    bool isDismissing() const { return m_dismissing; }

    // The banner showing now, if any.
    static DropDownBanner* current();
    // Display time of new banners; 1500 ms unless a test sets another.
    static int defaultDuration();
    static void setDefaultDuration(int ms);
    static constexpr int standardDuration = 1500;
    static constexpr int slideDuration = 250;

    // The app's banner: white title in boldValueFont and white subtitle in regularValueFont,
    // dismissed on tap and swipe, shown on the active window. `imageName` names a bundle image.
    static DropDownBanner* showMessage(const QString& title, const QString& subtitle, const QString& imageName,
                                       const QColor& background);

signals:
    void tapped();
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();

    QLabel* m_titleLabel;
    QLabel* m_subtitleLabel;
    QLabel* m_imageLabel;
    QColor m_background;
    QTimer* m_timer;
    int m_duration;
    bool m_dismissOnTap = true;
    bool m_dismissOnSwipe = true;
    bool m_dismissing = false;
    bool m_pressed = false;
    bool m_swiped = false;
    QPoint m_pressPoint;
};
