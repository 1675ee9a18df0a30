/*
 * The key phrase goes to LocalizedControl, which translates it on construction.
 */
#include "UI/LocalizedLabel.h"

LocalizedLabel::LocalizedLabel(const QString& keyPhrase, QWidget* parent) : LocalizedControl(keyPhrase, parent) {}
