#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The app's header bar: back or menu button, title, search toggle and field, notification
// button with its count badge, a Reset text button, edit and delete. Each button sits in a
// container of its own; hiding a button means hiding its container.
class HeaderView : public QWidget {
    Q_OBJECT
public:
    explicit HeaderView(QWidget* parent = nullptr);

    QWidget* viewHeaderBg = nullptr;
    QToolButton* btnBack = nullptr;
    QToolButton* btnNotification = nullptr;
    QToolButton* btnSearch = nullptr;
    QToolButton* btnReset = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnDelete = nullptr;
    QLabel* lblHeaderTitle = nullptr;
    QLabel* lblNotificationCount = nullptr;
    QLineEdit* tfSearch = nullptr;
    // Top offset of the content: minus the status bar's height (a desktop window has none).
    int constTopStatus = 0;
    int constBtnBackWidth = 44;

    // The container a button sits in (what hiding the button hides).
    static QWidget* containerOf(QWidget* button);

    // Expands into all the space the navigation bar gives a title view.
    QSize sizeHint() const override;

    static constexpr int buttonSide = 44;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content = nullptr;
};
