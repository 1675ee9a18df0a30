#pragma once

#include <QString>

class QWidget;

namespace Screenshot {
// Renders the widget (and its children) to <build>/screenshots/<name>.png at twice the
// logical size; returns the file's path, or "" when it could not be written.
QString save(QWidget* widget, const QString& name);
QString directory();
} // namespace Screenshot
