#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class KeyboardToolbar;

// Text editing across the app: a click outside the field being edited ends editing, and while
// a text field has the focus a toolbar with previous, next and done sits at the bottom of the
// window (where a phone's keyboard would rise), moving between the screen's fields in their
// order on screen. The focused field is kept visible in its scroll area.
// While the toolbar shows, the window's property "keyboardHeight" holds its height (0 once it
// hides), so that the window can lay its content out above it instead of under it.
class KeyboardManager : public QObject {
    Q_OBJECT
public:
    enum class ToolbarManageBehaviour { bySubviews, byTag, byPosition };
    enum class PreviousNextDisplayMode { defaultMode, alwaysHide, alwaysShow };

    static KeyboardManager& shared();

    bool isEnabled() const { return m_enabled; }
    void setEnable(bool enabled);
    bool shouldResignOnTouchOutside() const { return m_resignOnTouchOutside; }
    void setShouldResignOnTouchOutside(bool resign) { m_resignOnTouchOutside = resign; }
    bool enableAutoToolbar() const { return m_autoToolbar; }
    void setEnableAutoToolbar(bool enabled);
    ToolbarManageBehaviour toolbarManageBehaviour() const { return m_behaviour; }
    void setToolbarManageBehaviour(ToolbarManageBehaviour behaviour) { m_behaviour = behaviour; }
    // Default: shown when the screen has more than one field. The login screen switches this
    // while its e-mail or mobile field is edited.
    PreviousNextDisplayMode previousNextDisplayMode() const { return m_displayMode; }
    void setPreviousNextDisplayMode(PreviousNextDisplayMode mode);
    // Class names of containers within which previous and next gather fields (recorded in
    // order; the fields of the field's screen are gathered in any case).
    QStringList toolbarPreviousNextAllowedClasses() const { return m_allowedClasses; }
    void addToolbarPreviousNextAllowedClass(const QString& className);
    QColor toolbarTintColor() const { return m_tint; }
    void setToolbarTintColor(const QColor& colour);

    // The field being edited, if any.
    QWidget* currentField() const { return m_field; }
    // The fields previous and next step through for `field`, in their order.
    QList<QWidget*> fieldsAround(QWidget* field) const;
    bool goPrevious();
    bool goNext();
    // Ends editing app-wide: the field being edited loses the focus.
    void endEditing();

    // The toolbar while a field is edited (object name "keyboardToolbar").
    QWidget* toolbar() const;

    static bool isTextField(const QWidget* widget);
    // Takes the focus from a screen that is going away, so that Qt does not hand
    // it to the next field in the window (and bring up the keyboard bar untapped).
    static void releaseFocusWithin(QWidget* leaving);
    static constexpr const char* keyboardHeightProperty = "keyboardHeight";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardManager();
    void install();
    void focusChanged(QWidget* old, QWidget* now);
    void attachToolbar();
    void refreshToolbar();
    void keepFieldVisible();
    void setKeyboardHeight(QWidget* window, int height);

    bool m_enabled = true;
    bool m_resignOnTouchOutside = false;
    bool m_autoToolbar = true;
    bool m_installed = false;
    ToolbarManageBehaviour m_behaviour = ToolbarManageBehaviour::bySubviews;
    PreviousNextDisplayMode m_displayMode = PreviousNextDisplayMode::defaultMode;
    QStringList m_allowedClasses{QStringLiteral("QAbstractItemView")};
    QColor m_tint = QColor(0x00, 0x7A, 0xFF);
    QPointer<QWidget> m_field;
    QPointer<KeyboardToolbar> m_toolbar;
    QPointer<QWidget> m_insetWindow;
    bool m_mouseDown = false;
    bool m_restoreAfterClick = false;
};
