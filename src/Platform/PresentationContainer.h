#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ModalPresentation;
class ViewController;

// The layer over the window in which one presented screen lives while it shows. It covers
// the whole window, keeps the presented screen on the presentation's frame and holds any
// decoration (dimming) the presentation adds.
class PresentationContainer : public QWidget {
    Q_OBJECT
public:
    PresentationContainer(QWidget* window, ViewController* presenting, ViewController* presented,
                          std::shared_ptr<ModalPresentation> presentation);
    ~PresentationContainer() override;

    ViewController* presentingViewController() const { return m_presenting; }
    ViewController* presentedViewController() const { return m_presented; }
    ModalPresentation* presentation() const { return m_presentation.get(); }
    // The screen that disappears behind a full-screen presentation, if any.
    ViewController* coveredViewController() const { return m_covered; }
    QWidget* originalParent() const { return m_originalParent; }

    // Puts the presented screen back on the presentation's frame.
    void layoutPresented();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ViewController;

    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_covered;
    QPointer<QWidget> m_originalParent;
    std::shared_ptr<ModalPresentation> m_presentation;
    bool m_layoutSuspended = false;
};
