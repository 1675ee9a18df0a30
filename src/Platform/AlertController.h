#pragma once

#include "Platform/ViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

enum class AlertStyle { alert, actionSheet };
enum class AlertActionStyle { defaultStyle, cancel, destructive };

struct AlertAction {
    QString title;
    AlertActionStyle style = AlertActionStyle::defaultStyle;
    // Runs after the alert has closed.
    std::function<void(const AlertAction&)> handler;
};

// An alert or action sheet: title, message and actions. Every action closes it first and
// then runs its handler. Present it with AlertPresenter.
class AlertController : public ViewController {
    Q_OBJECT
public:
    AlertController(const QString& title, const QString& message, AlertStyle style = AlertStyle::alert);

    QString alertTitle() const { return m_title; }
    QString message() const { return m_message; }
    AlertStyle preferredStyle() const { return m_style; }

    void addAction(const AlertAction& action);
    QList<AlertAction> actions() const { return m_actions; }
    // Other content shown above the actions (an action sheet's table); taken as a child screen.
    void setContentViewController(ViewController* content);
    ViewController* contentViewController() const { return m_content; }

    // Closes the alert (animated) and then runs the action's handler. Out of range: nothing.
    void triggerAction(int index);
    // The button of an action (object name "alertAction<index>"), once the view has loaded.
    QPushButton* actionButton(int index) const;

    void loadView() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layoutCard();
    QWidget* makeCard(bool cancelGroup);

    QString m_title;
    QString m_message;
    AlertStyle m_style;
    QList<AlertAction> m_actions;
    QPointer<ViewController> m_content;
    QList<QPushButton*> m_buttons;
    QWidget* m_card = nullptr;
    QWidget* m_cancelCard = nullptr;
    bool m_triggered = false;
};
