#pragma once

#include "UI/LocalizedControl.h"

#include <QPushButton>

// A button that translates its own title once, when it is made.
class LocalizedButton : public LocalizedControl<QPushButton> {
    Q_OBJECT
public:
    explicit LocalizedButton(const QString& keyPhrase = {}, QWidget* parent = nullptr);
};
