/*
 * Passes the key phrase to LocalizedControl, whose constructor translates it.
 */
#include "UI/LocalizedButton.h"

LocalizedButton::LocalizedButton(const QString& keyPhrase, QWidget* parent) : LocalizedControl(keyPhrase, parent) {}
