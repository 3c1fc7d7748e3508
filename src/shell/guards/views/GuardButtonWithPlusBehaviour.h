#pragma once

#include "core/guards/Guard.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/guards/views/GuardViewBase.h"

namespace engine {
class GameObject;
namespace widgets {
class Button;
}  // namespace widgets
}  // namespace engine

namespace GameView {

// A button with a plus icon, both shown only while the tag is open.
class GuardButtonWithPlusBehaviour final : public GuardViewBase,
                                           public ProjectUtils::Injectable<GuardButtonWithPlusBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>>;
    void Init(di::Optional<GameCore::Guard> guard) { m_Guard = std::move(guard); }
    void UpdateView(bool animated) override;

    engine::GameObject* m_PlusIcon = nullptr;
    engine::widgets::Button* m_Button = nullptr;
};

}  // namespace GameView
