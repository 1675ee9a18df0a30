#pragma once

#include <QList>
#include <QWidget>

class GradientView;
class QLabel;

// One step mark of the wizard's strip: a white disc with the step's digit, joined to its
// neighbours by thin lines. For the steps done and the step shown a light-blue disc covers
// the white one and the digit turns white.
class RegisterGrievanceContainerColViewCell : public QWidget {
    Q_OBJECT
public:
    explicit RegisterGrievanceContainerColViewCell(QWidget* parent = nullptr);

    virtual void setupColors();
    virtual void configure(const QString& title, bool isSelected, bool isCompleted);
    // The first mark has no line to its left, the last none to its right.
    void setPlaceInStrip(bool isFirst, bool isLast);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* viewSeparatorLeft = nullptr;
    QWidget* viewSeparatorRight = nullptr;
    GradientView* viewCornerWhite = nullptr;
    GradientView* viewCornerLightBlue = nullptr;
    QList<QWidget*> viewSeparators;
    QLabel* lblTitle = nullptr;

    void awakeFromNib();
    void layoutSubviews();
    void roundDiscs();
};
