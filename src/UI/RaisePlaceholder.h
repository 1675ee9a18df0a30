#pragma once

#include "UI/RaisePlaceholderDelegate.h"
#include "UI/WeakDelegate.h"

#include <QColor>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

// A single-line field with a floating label and an underline. While empty and idle it
// shows its placeholder (the first "*" in red); on focus, or when text arrives by code,
// the placeholder rises into a small label above the input, and sinks back when the
// field is empty again. Every edit is offered to the delegate before it is applied.
//
// Set the placeholder and the text through setPlaceholder() and setText() of this class:
// QLineEdit's own setters do not move the label.
class RaisePlaceholder : public QLineEdit {
    Q_OBJECT

public:
    explicit RaisePlaceholder(QWidget* parent = nullptr);
    ~RaisePlaceholder() override;

    // Weak: a delegate that is a QObject and is destroyed counts as absent.
    RaisePlaceholderDelegate* raisePlaceholderDelegate() const;
    void setRaisePlaceholderDelegate(RaisePlaceholderDelegate* delegate);

    double animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(double seconds) { m_animationDuration = seconds; }
    QColor subjectColor() const { return m_subjectColor; }
    void setSubjectColor(const QColor& color) { m_subjectColor = color; }
    QColor underLineColor() const { return m_underLineColor; }
    void setUnderLineColor(const QColor& color);
    QColor placeHolderColor() const { return m_placeHolderColor; }
    void setPlaceHolderColor(const QColor& color);
    double placeholderLabelFontSize() const { return m_placeholderLabelFontSize; }
    void setPlaceholderLabelFontSize(double size) { m_placeholderLabelFontSize = size; }

    // Absent and empty differ: an empty placeholder means the label is floating.
    std::optional<QString> placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::optional<QString>& placeholder);
    void setText(const QString& text);
    void clear() { setText(QString()); }

    QLabel* placeholderLabel() const { return m_placeholderLabel; }
    std::optional<QString> placeholderTitle() const { return m_placeholderTitle; }
    QWidget* underLineView() const { return m_underLineView; }
    bool containAttributedPlaceholder() const { return m_containAttributedPlaceholder; }

    void addUnderLine();
    void addPlaceholderLabel();
    void raisePlaceholder();
    void lowerPlaceholder();

    // What the user sees of the label: its plain title, 0 or 1 alpha, and how far it has
    // risen (0 resting on the input, 1 floating above it).
    QString placeholderLabelTitle() const { return m_labelTitle; }
    qreal placeholderLabelAlpha() const { return m_labelAlpha; }
    qreal placeholderLabelProgress() const { return m_progress; }
    bool isPlaceholderLabelFloating() const { return m_labelAlpha > 0 && m_targetProgress > 0; }

    // The field as its own text-field delegate; each forwards to raisePlaceholderDelegate.
    virtual bool textFieldShouldBeginEditing();
    virtual void textFieldDidBeginEditing();
    virtual void textFieldDidEndEditing();
    virtual bool textFieldShouldChangeCharactersInRange(TextRange range, const QString& replacementString);
    virtual bool textFieldShouldReturn();

    // Rich text of a title in one colour with its first "*" in red.
    static QString colouredTitle(const QString& title, const QColor& color);

    // Tests finish the 0.3 s label animations at once with 0.
    static void setLabelAnimationMillisecondsForTesting(int milliseconds);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Edit {
        TextRange range;
        QString replacement;
    };

    std::optional<Edit> predictKeyEdit(QKeyEvent* event) const;
    Edit editAtSelection(const QString& replacement) const;
    bool allows(const Edit& edit);
    void guardedPaste();
    void guardedCut();
    void guardedDelete();

    void layoutSubviews();
    void updateTextMargins();
    QRect inputLineRect() const;
    void applyLabelProgress();
    void setLabelAlpha(qreal alpha);
    void animateLabel(qreal target, std::function<void()> completion);

    WeakDelegate<RaisePlaceholderDelegate> m_delegate;

    double m_animationDuration = 0.5;
    QColor m_subjectColor;
    QColor m_underLineColor;
    QColor m_placeHolderColor;
    double m_placeholderLabelFontSize = 10;
    QLabel* m_placeholderLabel = nullptr;
    std::optional<QString> m_placeholderTitle;
    QWidget* m_underLineView = nullptr;
    bool m_containAttributedPlaceholder = false;
    std::optional<QString> m_placeholder;

    QString m_labelTitle;
    qreal m_labelAlpha = 1;
    qreal m_progress = 0;
    qreal m_targetProgress = 0;
    QVariantAnimation* m_labelAnimation = nullptr;
    std::function<void()> m_animationCompletion;
    bool m_editing = false;
};
