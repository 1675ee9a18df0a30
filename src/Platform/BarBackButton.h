#pragma once

#include <QAbstractButton>
#include <QColor>

// The navigation bar's back button: a chevron and the previous screen's title, in the tint.
class BarBackButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BarBackButton(QWidget* parent = nullptr);

    void setTintColor(const QColor& colour);
    QColor tintColor() const { return m_tint; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint = QColor(0x00, 0x7A, 0xFF);
};
