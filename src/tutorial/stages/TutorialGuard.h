#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/guards/IGuard.h"
#include "frame/game/GameState.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// Opens a feature once its stage is passed in a life with the tutorial on; otherwise the
// feature's normal rule decides.
class TutorialGuard final : public GameCore::IGuard {
public:
    TutorialGuard(std::string tag, std::string stage, std::shared_ptr<const GameCore::IGuard> normalGuard,
                  std::shared_ptr<const TutorialProgress> progress,
                  std::shared_ptr<const ProjectUtils::GameState> gameState);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override;

private:
    std::string m_Tag;
    std::string m_Stage;
    std::shared_ptr<const GameCore::IGuard> m_NormalGuard;
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    // Whether the stage is passed, as of the progress's revision: badges ask on every post.
    mutable std::uint64_t m_SeenRevision = 0;
    mutable bool m_StagePassed = false;
};

}  // namespace Tutorial
