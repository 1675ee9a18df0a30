#pragma once

#include <QString>

class RaisePlaceholder;

// A range of the field's text in UTF-16 code units, as the typing filters count it.
struct TextRange {
    int location = 0;
    int length = 0;
};

// Editing events a screen receives from a RaisePlaceholder without taking over the
// field's own handling. Every operation is optional: the defaults answer as if the
// screen had not implemented it.
class RaisePlaceholderDelegate {
public:
    virtual ~RaisePlaceholderDelegate() = default;

    virtual void textFieldDidBeginEditing(RaisePlaceholder* textField) { Q_UNUSED(textField); }
    virtual void textFieldDidEndEditing(RaisePlaceholder* textField) { Q_UNUSED(textField); }
    virtual bool textFieldShouldReturn(RaisePlaceholder* textField)
    {
        Q_UNUSED(textField);
        return true;
    }
    virtual bool textFieldShouldBeginEditing(RaisePlaceholder* textField)
    {
        Q_UNUSED(textField);
        return true;
    }
    // Asked before an edit is applied; false keeps the text as it is.
    virtual bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                                    const QString& replacementString)
    {
        Q_UNUSED(textField);
        Q_UNUSED(range);
        Q_UNUSED(replacementString);
        return true;
    }
};
