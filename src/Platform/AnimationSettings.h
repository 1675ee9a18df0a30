#pragma once

#include <QObject>

#include <functional>

class QAbstractAnimation;

// Durations of the platform's transitions (push, present, banner slide, side menu).
// Tests turn animations off so that every transition completes at once.
class AnimationSettings {
public:
    // The duration to use for a transition that normally takes `ms` milliseconds.
    static int duration(int ms);
    static bool animationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // Runs `animation` (owned: deleted when it ends) and calls `finished` afterwards, bound to
    // `context`. Without an animation, with `animated` false or with animations off, the end
    // state is set at once and `finished` runs synchronously.
    static void run(QAbstractAnimation* animation, QObject* context, std::function<void()> finished,
                    bool animated = true);
};
