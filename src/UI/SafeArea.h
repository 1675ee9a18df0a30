#pragma once

#include <optional>

// The strip at the bottom of the screen that sheets keep clear (a phone's home indicator).
// A desktop window has none; tests give one to check how sheets leave it free.
namespace SafeArea {
int bottomInset();
void setBottomInsetOverride(std::optional<int> inset);
} // namespace SafeArea
