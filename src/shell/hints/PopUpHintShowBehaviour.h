/*
 * Declares a behaviour that shows one configured hint through an injected manager. Init stores the
 * manager, which may be absent, and Show reads the public fields on each call, so a change to them
 * counts from the next Show.
 */
#pragma once

#include <memory>
#include <string>

#include "core/speedup/PopUpHintLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "frame/objects/Injectable.h"
#include "shell/hints/PopUpHintManager.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// Shows a fixed hint from a button.
class PopUpHintShowBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<PopUpHintShowBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PopUpHintManager>>;
    void Init(di::Optional<PopUpHintManager> manager) { m_Manager = std::move(manager); }

    void Show();

    // Not owned here. When null, the hint is shown by text alone and m_Location is not used.
    engine::RectTransform* m_Source = nullptr;
    PopUpHintLocation m_Location = PopUpHintLocation::Center;
    // A localization key.
    std::string m_Text;

private:
    std::shared_ptr<PopUpHintManager> m_Manager;
};

}  // namespace GameView
