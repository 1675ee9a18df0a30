#pragma once

#include <QString>
#include <QVariant>

// Readers of the untyped values of a decoded reply. An invalid QVariant is an
// absent value; numbers (Booleans included) are tried before texts, so a numeric
// text is read as text. They never fail: anything else gives "", false or 0.
QString anyToString(const QVariant& value);
bool anyToBool(const QVariant& value);
double anyToDouble(const QVariant& value);
int anyToInt(const QVariant& value);
