#pragma once

#include "Base/ImageHelpers.h"
#include "Base/StringHelpers.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;
class RefreshControl;

// Tags, as the screens number their subviews: a property "tag" on the widget.
void setViewTag(QWidget* view, int tag);
int viewTag(const QWidget* view);
// The view itself or the first descendant with the tag; null when none.
QWidget* viewWithTag(QWidget* root, int tag);

// Rounded corners with a border; the content is clipped to the rounded face.
void setCornerRadius(QWidget* view, qreal radius, qreal borderWidth, const QColor& borderColor);
// A card's shadow: colour at the given opacity, offset in points, blur radius.
void applyCardShadow(QWidget* view, const QColor& color, const QPointF& offset, qreal opacity, qreal radius = 3);

enum class BlurStyle { extraLight, light, dark, regular, prominent };
// A translucent backdrop behind every subview of view (kept at view's size); front
// is raised above the rest.
void addBlurBackground(QWidget* view, BlurStyle style, QWidget* front);

// An empty list's view: a clear view of the given size with a centred, wrapping
// label (tag 100, "lblNoData") in black and the regular value font.
QWidget* makeNoDataView(const QString& message, double width, double height, QWidget* parent = nullptr);
// The image "ic_pull_to_refresh" (37 x 37) at the centre, the text (tag 100) above it
// and the localized "Pull to Refresh" below it.
QWidget* makePullToRefreshView(const QString& text, double width, double height, QWidget* parent = nullptr);

// A list's background view: fills the viewport behind the rows; null removes it.
void setBackgroundView(QAbstractScrollArea* area, QWidget* background);
QWidget* backgroundView(const QAbstractScrollArea* area);

// The control becomes the area's refresh control; action runs on each user pull
// (never after context is gone).
void addRefreshControl(QAbstractScrollArea* area, RefreshControl* control, QObject* context,
                       std::function<void()> action);

// Tablet layout. On phones all three do nothing.
// Grows the view's fixed, minimum and maximum heights by amount; no view, nothing.
void increaseHeightConstraintsOnPad(QWidget* view, double amount);
// Grows by padConstraintOffset the left and right margins of every layout the view
// holds (its own layout and the layouts nested in it) named "changeConstraint".
void applyChangeConstraintOffset(QWidget* view);

// A form row's check mark: shown, it takes its place in the row and the field ends
// at it; hidden, the field runs to the row's end. A view without a parent is left alone.
void toggleCheckImageConstraints(QWidget* checkImage, bool isCheckShown);

// Percent-encodes the text for a URL query, makes a URL of it and opens it when it
// is an allowed kind (http, https, tel, mailto); otherwise nothing happens.
bool openURLString(const QString& text);
