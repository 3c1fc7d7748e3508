#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/hub/State.h"
#include "minigames/hub/UnlockMessageFormatter.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigator.h"
#include "util/views/IUpdateComponent.h"

namespace MiniGames {

// The main screen's way into the hub: locked until the first of the hub's games opens, with a hint
// of what opens it; then it opens the hub.
class MiniGamesLayerButtonBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::IUpdateComponent,
                                            public ProjectUtils::Injectable<MiniGamesLayerButtonBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using Inject = di::Deps<di::Optional<GameView::GameNavigator>, di::Optional<GameView::PopUpHintManager>,
                            di::Optional<UnlockMessageFormatter>, di::Optional<State>>;
    void Init(di::Optional<GameView::GameNavigator> navigator,
              di::Optional<GameView::PopUpHintManager> hintManager,
              di::Optional<UnlockMessageFormatter> formatter, di::Optional<State> state);

    engine::GameObject* LockedState = nullptr;
    engine::GameObject* UnlockedState = nullptr;

    // Some game of the hub is open.
    bool IsUnlocked() const;
    void UpdateView(bool animated) override;
    void Activate();

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<GameView::PopUpHintManager> m_HintManager;
    std::shared_ptr<const UnlockMessageFormatter> m_Formatter;
    std::shared_ptr<const State> m_State;
};

}  // namespace MiniGames
