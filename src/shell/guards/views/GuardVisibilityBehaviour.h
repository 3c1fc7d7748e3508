#pragma once

#include "core/guards/Guard.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/guards/views/GuardViewBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace GameView {

// Shows its target while the tag is open, or while it is locked.
class GuardVisibilityBehaviour final : public GuardViewBase,
                                       public ProjectUtils::Injectable<GuardVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>>;
    void Init(di::Optional<GameCore::Guard> guard) { m_Guard = std::move(guard); }
    void UpdateView(bool animated) override;

    engine::GameObject* m_Target = nullptr;
    bool m_VisibleWhenNotAvailable = false;
};

}  // namespace GameView
