/*
 * Connecting a scene adds its delegate to a static list and then runs the launch sequence on that
 * delegate's own window. The list holds guarded pointers and does not own the delegates, so
 * whoever creates one must keep it alive. sceneDelegate() reads the list once and keeps the
 * answer.
 */
#include "App/SceneDelegate.h"

#include "App/LaunchSequence.h"
#include "App/Window.h"

#include <QPointer>

#include <optional>

namespace {
QList<QPointer<SceneDelegate>>& scenesRef()
{
    static QList<QPointer<SceneDelegate>> scenes;
    return scenes;
}

std::optional<QPointer<SceneDelegate>>& cachedRef()
{
    static std::optional<QPointer<SceneDelegate>> cached;
    return cached;
}
} // namespace

SceneDelegate::SceneDelegate()
{
    setObjectName(QStringLiteral("sceneDelegate"));
}

SceneDelegate::~SceneDelegate() = default;

void SceneDelegate::sceneWillConnect(SceneKind kind)
{
    // Other kinds of scene stay in the list, but their window() remains nullptr.
    if (kind != SceneKind::window)
        return;
    LaunchSequence::run(m_window);
}

void SceneDelegate::configureKeyboardManager()
{
    LaunchSequence::configureKeyboardManager();
}

void SceneDelegate::configureSideMenu()
{
    LaunchSequence::configureSideMenu();
}

void SceneDelegate::connectScene(SceneDelegate* delegate, SceneKind kind)
{
    if (!delegate)
        return;
    // Added before the start-up runs, so code called during it already finds this scene in
    // connectedScenes().
    scenesRef().append(delegate);
    delegate->sceneWillConnect(kind);
}

QList<SceneDelegate*> SceneDelegate::connectedScenes()
{
    QList<SceneDelegate*> scenes;
    for (const QPointer<SceneDelegate>& scene : std::as_const(scenesRef())) {
        // Entries of destroyed delegates stay in the list as null and are skipped here.
        if (scene)
            scenes.append(scene);
    }
    return scenes;
}

void SceneDelegate::resetForTesting()
{
    scenesRef().clear();
    cachedRef().reset();
}

SceneDelegate* sceneDelegate()
{
    // An empty optional means not looked up yet; one holding a null pointer means the lookup is
    // over and found nothing, or that its delegate has since been destroyed.
    if (!cachedRef()) {
        const QList<SceneDelegate*> scenes = SceneDelegate::connectedScenes();
        cachedRef() = QPointer<SceneDelegate>(scenes.isEmpty() ? nullptr : scenes.first());
    }
    return cachedRef()->data();
}
