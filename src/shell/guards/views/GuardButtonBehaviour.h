/*
 * Declares a button that chooses between its action and a hint. Init supplies the three services,
 * and the tag is read at each activation.
 */
#pragma once

#include <memory>
#include <string>

#include "core/guards/Guard.h"
#include "core/speedup/PopUpHintLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"

namespace GameView {

// A forward declaration is enough for the pointers here; the source file includes the full type.
class PopUpHintManager;

// A button that does its action while the tag is open and explains the lock otherwise.
class GuardButtonBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<GuardButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>, di::Optional<GuardUnlockInfo>,
                            di::Optional<PopUpHintManager>>;
    void Init(di::Optional<GameCore::Guard> guard, di::Optional<GuardUnlockInfo> unlockInfo,
              di::Optional<PopUpHintManager> hintsManager);

    // Has to be called for each press, as the class handles no input itself.
    void Activate();

    std::string m_Tag;
    PopUpHintLocation m_HintLocation = PopUpHintLocation::Center;
    engine::EventListeners<>& OnAvailable() { return m_OnAvailable; }

private:
    // Raised from Activate while the tag is open.
    engine::Event<> m_OnAvailable;
    // May be null, like the two below.
    std::shared_ptr<GameCore::Guard> m_Guard;
    std::shared_ptr<GuardUnlockInfo> m_UnlockInfo;
    std::shared_ptr<PopUpHintManager> m_HintsManager;
};

}  // namespace GameView
