#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "store/offers/MainTutorialGuard.h"

namespace OffersSystem {

// After a load the gate opens for a life that has passed its tutorial, or for a later life played
// without one, whatever an older save stored; nothing here closes it.
class OffersOnLoadActivator final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<StoreView::MainTutorialGuard, ProjectUtils::GameState,
                            di::Optional<Tutorial::ITutorialProgress>>;
    OffersOnLoadActivator(std::shared_ptr<StoreView::MainTutorialGuard> guard,
                          std::shared_ptr<const ProjectUtils::GameState> game,
                          di::Optional<Tutorial::ITutorialProgress> progress)
        : m_Guard(std::move(guard)), m_Game(std::move(game)), m_Progress(std::move(progress)) {}

    void OnLoaded() override {
        const bool open = m_Game->ShowTutorial
                              ? m_Progress && m_Progress->IsPassed(Tutorial::ITutorialProgress::MainPartEnd)
                              : m_Game->GamesCount != 0;
        if (open) {
            Activate();
        }
    }
    void OnRestarted() override {}
    void Activate() { m_Guard->Reset(true); }

private:
    std::shared_ptr<StoreView::MainTutorialGuard> m_Guard;
    std::shared_ptr<const ProjectUtils::GameState> m_Game;
    di::Optional<Tutorial::ITutorialProgress> m_Progress;
};

}  // namespace OffersSystem
