#pragma once

#include <QString>

#include <functional>

struct ServiceResult;
class QWidget;

// How a screen tells the user what came of an owner's exchange: the one place
// the failure banner ("Internet Issue" offline, else the service's text) is raised.
namespace ServiceFeedback {
// The banner for a failed exchange; nothing for a successful one.
void showFailure(const ServiceResult& result);
// Runs `settle` (the screen taking in the answer) and shows the failure banner:
// a refusal is told before the screen settles; offline, the screen settles first.
void report(const ServiceResult& result, const std::function<void()>& settle);
// A text the service sent, in the same banner.
void showText(const QString& text);
// The activity indicator over `view` while an exchange runs (it takes no input meanwhile).
void begin(QWidget* view);
// Takes the indicator away, ends editing, then shows the failure banner, if any.
void end(QWidget* view, const ServiceResult& result);
} // namespace ServiceFeedback
