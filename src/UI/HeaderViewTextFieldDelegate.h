#pragma once

#include <QString>

// Receives the header's search text: on Return, and "" when search mode is switched off.
class HeaderViewTextFieldDelegate {
public:
    virtual ~HeaderViewTextFieldDelegate() = default;
    virtual void didSearchWithText(const QString& text) = 0;
};
