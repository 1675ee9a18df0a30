#pragma once

#include <QList>

class GradientView;
class LocalizedLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class RaisePlaceholder;
class RaisePlaceholderDelegate;

// What a victim step screen is made of: a scroll area filling the screen, and in it the
// shadowed card whose face holds the form.
struct StepCard {
    QWidget* viewMain = nullptr;
    QScrollArea* scrlView = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QWidget* viewShadow = nullptr;
    GradientView* face = nullptr;
    // The face's layout, with the form's margins and spacing.
    QVBoxLayout* form = nullptr;

    static StepCard build(QWidget* screen);
    // The same, with the parts handed to the screen's outlets as well.
    static StepCard build(QWidget* screen, QWidget*& viewMain, QScrollArea*& scrlView, QWidget*& viewContentScrollView,
                          QWidget*& viewShadow);
    // The step's title at the top of `form`, named `name`; a long one wraps when `wraps`.
    static LocalizedLabel* addTitle(const QString& captionKey, const QString& name, QWidget* face, QVBoxLayout* form,
                                    bool wraps);
    // The fields' font and text colour, the screen as their delegate, and taller fields on tablets.
    static void styleTextFields(const QList<RaisePlaceholder*>& fields, RaisePlaceholderDelegate* delegate);
};
