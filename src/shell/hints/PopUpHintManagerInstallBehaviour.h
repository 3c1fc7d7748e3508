#pragma once

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "shell/hints/PopUpHintManager.h"

namespace GameView {

// Hands a scene's own hint object to the manager, in scenes other than the game scene.
class PopUpHintManagerInstallBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PopUpHintManagerInstallBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PopUpHintManager>>;
    void Init(di::Optional<PopUpHintManager> manager);

    PopUpHintAnimationBehaviour* m_Hint = nullptr;
};

}  // namespace GameView
