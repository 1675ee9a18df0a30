#pragma once

class QWidget;

// The start and end of a screen's request: the activity indicator over the screen
// (which takes no input meanwhile) and the reachability check before anything is sent.
namespace RequestGate {
// Shows the indicator on view. When the network is down it takes it away again, ends
// editing, shows "Internet Issue" and answers false: nothing may be sent.
bool begin(QWidget* view);
// Shows the indicator on view; the owner of the exchange checks the network.
void show(QWidget* view);
// Hides the indicator and ends editing.
void end(QWidget* view);
} // namespace RequestGate
