#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <functional>

class LocalizedLabel;
class QLabel;
class QWidget;

// A multi-line field of a step (an address, a description): no frame, an underline, and a
// filter that sees every proposed text (typed, pasted or composed) before it is kept. A
// refused change leaves the text and the cursor as they were.
class StepTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit StepTextView(QWidget* parent = nullptr);

    // Asked with the whole proposed text; false refuses the change.
    std::function<bool(const QString& proposed)> shouldChange;

    QString text() const { return toPlainText(); }
    // Sets the text as code does: the filter is not asked.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void textEdited();

    QString m_accepted;
    int m_acceptedCursor = 0;
    bool m_restoring = false;
};

namespace StepForm {
// "300 Characters", "1 Character", "0 Character": what is left of a limit.
QString charactersLeftText(int left);

// A captioned text-view row: the caption and its required marker, the view, its mark and
// a counter line under it.
struct TextViewRow {
    QWidget* row = nullptr;
    LocalizedLabel* caption = nullptr;
    LocalizedLabel* asterisk = nullptr;
    StepTextView* view = nullptr;
    QLabel* check = nullptr;
    QLabel* counter = nullptr;
};
TextViewRow makeTextViewRow(QWidget* parent, const QString& captionKey, const QString& viewName,
                            const QString& checkName, const QString& counterName);
} // namespace StepForm
