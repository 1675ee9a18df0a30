/*
 * Declares a bar that reports taps through signals and lets its user hide, disable or recolour the
 * buttons. The buttons are children of the bar, so pointers from the accessors are valid only as
 * long as the bar lives.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QToolButton;

// The bar above the (imagined) keyboard: previous and next on the left, Done on the right.
class KeyboardToolbar : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardToolbar(QWidget* parent = nullptr);

    static int standardHeight() { return 44; }

    void setTintColor(const QColor& colour);
    void setPreviousNextShown(bool shown);
    void setPreviousEnabled(bool enabled);
    void setNextEnabled(bool enabled);

    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* doneButton() const { return m_done; }

signals:
    void previousTapped();
    void nextTapped();
    void doneTapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateIcons();

    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_done;
    // Kept because updateIcons redraws the chevrons from it.
    QColor m_tint;
};
