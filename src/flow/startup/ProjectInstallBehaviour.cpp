/*
 * Takes long-lived services from the container and ties them to engine objects in one pass. The
 * save is dealt with before the components are added, and the services start last, once the
 * objects they may meet exist. Both objects made or used here are marked persistent so that they
 * outlast a scene change.
 */
#include "flow/startup/ProjectInstallBehaviour.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/ITicker.h"
#include "frame/TickerBehaviour.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/save/SaveProcessor.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/ApplicationPauseBehaviour.h"
#include "frame/session/ISessionTask.h"
#include "frame/session/SessionDispatcher.h"
#include "frame/session/SessionTaskBehaviour.h"
#include "util/ui/GameObjectsCache.h"

namespace ProjectUtils {

void ProjectInstallBehaviour::Init() {
    auto engine = m_Container.Resolve<engine::Engine>();
    engine->SetTargetFrameRate(60);

    auto saveProcessor = m_Container.Resolve<SaveSystem::SaveProcessor>();
    // A save that is already loaded is kept and not read a second time.
    if (!saveProcessor->IsLoaded()) {
        saveProcessor->Load();
    }

    auto worker = m_Container.Resolve<Worker>();
    engine::GameObject& controllers = worker->GetTargetGameObject();
    controllers.AddComponent<TickerBehaviour>()->SetTickers(m_Container.ResolveAll<ITicker>());
    auto sessions = m_Container.Resolve<SessionDispatcher>();
    auto* sessionTasks =
        controllers.AddComponent<SessionTaskBehaviour>(m_Container.ResolveAll<ISessionTask>());
    // The component needs its tasks at construction, so they are resolved before it joins the
    // dispatcher's handlers.
    sessions->AddHandler(sessionTasks);
    controllers.AddComponent<ApplicationPauseBehaviour>(sessions);
    controllers.MarkPersistent();

    auto cache = m_Container.Resolve<GameObjectsCache>();
    engine::GameObject* cacheObject =
        engine->GetScenes().GetActiveScene().CreateObject(std::string(CacheObjectName));
    cacheObject->SetActive(false);
    cacheObject->MarkPersistent();
    cache->SetContainer(cacheObject);
    // The handler captures its own copy of the cache pointer.
    engine->AddLowMemoryHandler([cache] { cache->RemoveAll(); });

    auto dispatcher = m_Container.Resolve<UpdateDispatcher>();
    // One refresh goes out at once; the callback lets the service manager ask for another.
    dispatcher->Post();
    m_Container.Resolve<ServiceManager>()->Init([dispatcher] { dispatcher->Post(); });
}

}  // namespace ProjectUtils
