#include "frame/CoroutineRunner.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/ICoroutineRunner.h"

namespace ProjectUtils {

std::shared_ptr<ICoroutineRunner> CoroutineRunner::Create(engine::Engine& engine) {
    engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject(ObjectName);
    object->MarkPersistent();
    auto* runner = object->AddComponent<CoroutineRunner>();
    // The object owns the component; the container's handle must not delete it.
    return std::shared_ptr<ICoroutineRunner>(runner, [](ICoroutineRunner*) {});
}

}  // namespace ProjectUtils
