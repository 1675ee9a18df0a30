#pragma once

#include "Platform/AlertController.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ViewController;

using AlertActionHandler = std::function<void(const AlertAction& action)>;

// Builds an alert with one action per title, in order: the style at the same position
// (default when there is none) and the handler at the same position (none when there
// is none or it is empty). It is presented, animated, on presenter, else on the root
// navigation controller; without either nothing shows.
void showAlert(const QString& title, const QString& message, AlertStyle preferredStyle, ViewController* presenter,
               const QStringList& actionTitles = {}, const QList<AlertActionStyle>& actionStyles = {},
               const QList<AlertActionHandler>& actionHandlers = {});
