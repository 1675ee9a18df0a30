#pragma once

#include "Platform/ModalPresentation.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>

class DimmingView;
class QWidget;
class ViewController;

// A small panel of a preferred size next to an anchor widget (a bar button), kept inside the
// window, on a phone as on a tablet. The panel is framed in the background colour; a click
// anywhere outside it closes it.
class PopoverPresentation : public QObject, public ModalPresentation {
    Q_OBJECT
public:
    PopoverPresentation(QWidget* anchor, const QSize& preferredContentSize, const QColor& backgroundColor);
    ~PopoverPresentation() override;

    QWidget* anchor() const { return m_anchor; }
    QSize preferredContentSize() const { return m_size; }
    QColor backgroundColor() const { return m_background; }

    QRect frameOfPresentedView(const QRect& containerBounds) const override;
    void presentationWillBegin(PresentationContainer* container) override;
    QAbstractAnimation* transition(PresentationContainer* container, bool presenting) override;

    static constexpr int margin = 8;

private:
    QPointer<QWidget> m_anchor;
    QSize m_size;
    QColor m_background;
    QPointer<PresentationContainer> m_container;
    QPointer<DimmingView> m_outside;
};
