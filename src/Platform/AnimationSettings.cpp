/*
 * Holds one process-wide animation switch and runs transitions according to it. Both ways through
 * run leave the end values set, delete the animation and then report completion, so callers need
 * no separate path for switched-off animations.
 */
#include "Platform/AnimationSettings.h"

#include <QAbstractAnimation>
#include <QAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>

namespace {
// A stopped property animation writes nothing, so the end values are set by hand.
void applyEndValues(QAbstractAnimation* animation)
{
    if (auto* property = qobject_cast<QPropertyAnimation*>(animation)) {
        // The target may have been destroyed before the animation.
        if (property->targetObject())
            property->targetObject()->setProperty(property->propertyName().constData(), property->endValue());
        return;
    }
    if (auto* group = qobject_cast<QAnimationGroup*>(animation)) {
        // Children are applied in order, so the last one wins when two write the same property.
        for (int i = 0; i < group->animationCount(); ++i)
            applyEndValues(group->animationAt(i));
    }
}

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

void AnimationSettings::run(QAbstractAnimation* animation, QObject* context, std::function<void()> finished,
                            bool animated)
{
    // An endless animation has a total of -1 and is completed at once too.
    if (!animation || !animated || animation->totalDuration() <= 0 || !enabledRef()) {
        if (animation) {
            // The end values come first, so `finished` already sees the final state.
            applyEndValues(animation);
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
