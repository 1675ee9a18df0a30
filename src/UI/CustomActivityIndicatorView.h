#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// The spinner: a still background image with a second image turning over it, one full
// turn per `fullRotationDuration` seconds, for as long as it animates.
class CustomActivityIndicatorView : public QWidget {
    Q_OBJECT
public:
    explicit CustomActivityIndicatorView(const QRect& frame = QRect(), QWidget* parent = nullptr);

    bool isAnimating() const { return m_animating; }
    double fullRotationDuration() const { return m_fullRotationDuration; }
    double minProgressUnit() const { return m_minProgressUnit; }
    bool clockWise() const { return m_clockWise; }
    void setClockWise(bool clockWise) { m_clockWise = clockWise; }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides) { m_hidesWhenStopped = hides; }

    QPixmap backgroundImage() const { return m_backgroundImage; }
    QPixmap spinnerImage() const { return m_spinnerImage; }
    // Degrees the spinner image has turned in the current rotation; 0 when stopped.
    qreal rotationAngle() const { return m_angle; }
    // The "rotation" animation while it runs, else nullptr.
    QVariantAnimation* rotationAnimation() const { return m_rotation; }

    virtual void setupViews();
    virtual void setupConstraints();
    void startAnimating();
    void stopAnimating();

    // The larger width and height of the two images.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_animating = false;
    double m_fullRotationDuration = 1.0;
    double m_minProgressUnit = 0.01;
    bool m_clockWise = true;
    bool m_hidesWhenStopped = true;
    QPixmap m_backgroundImage;
    QPixmap m_spinnerImage;
    qreal m_angle = 0;
    QVariantAnimation* m_rotation = nullptr;
};
