#include "Platform/AnimationSettings.h"

#include <QAbstractAnimation>
#include <QPointer>

namespace {
bool& enabledRef()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

int AnimationSettings::duration(int ms)
{
    return enabledRef() ? ms : 0;
}

bool AnimationSettings::animationsEnabled()
{
    return enabledRef();
}

void AnimationSettings::setAnimationsEnabled(bool enabled)
{
    enabledRef() = enabled;
}

void AnimationSettings::run(QAbstractAnimation* animation, QObject* context, std::function<void()> finished)
{
    if (!animation || animation->totalDuration() <= 0 || !enabledRef()) {
        if (animation) {
            // Jump to the end values without running the timer.
            animation->setCurrentTime(animation->totalDuration() > 0 ? animation->totalDuration() : 0);
            delete animation;
        }
        if (finished)
            finished();
        return;
    }
    QPointer<QObject> guard(context);
    QObject::connect(animation, &QAbstractAnimation::finished, context, [guard, finished = std::move(finished)]() {
        if (guard && finished)
            finished();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
