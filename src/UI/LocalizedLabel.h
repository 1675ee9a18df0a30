#pragma once

#include "UI/LocalizedControl.h"

#include <QLabel>

// A label that translates its own text once, when it is made.
class LocalizedLabel : public LocalizedControl<QLabel> {
    Q_OBJECT
public:
    explicit LocalizedLabel(const QString& keyPhrase = {}, QWidget* parent = nullptr);
};
