/*
 * Answers whether a feature is open from the tutorial switch, one stage's passed mark and a
 * fallback guard. The passed mark can only open the feature; when it doesn't, the fallback guard
 * decides.
 */
#include "tutorial/stages/TutorialGuard.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

TutorialGuard::TutorialGuard(std::string tag, std::string stage,
                             std::shared_ptr<const GameCore::IGuard> normalGuard,
                             std::shared_ptr<const TutorialProgress> progress,
                             std::shared_ptr<const ProjectUtils::GameState> gameState)
    : m_Tag(std::move(tag)),
      m_Stage(std::move(stage)),
      m_NormalGuard(std::move(normalGuard)),
      m_Progress(std::move(progress)),
      m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsTrue(!m_Tag.empty());
    DebugUtils::Assert::IsTrue(!m_Stage.empty());
    DebugUtils::Assert::IsNotNull(m_NormalGuard);
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_GameState);
}

bool TutorialGuard::IsAvailable() const {
    if (m_GameState->ShowTutorial) {
        // Revisions start at 1 and the seen one at 0, so the first ask with the tutorial on looks
        // the stage up; later asks do so only after the revision has moved.
        if (m_SeenRevision != m_Progress->Revision()) {
            m_SeenRevision = m_Progress->Revision();
            m_StagePassed = m_Progress->IsPassed(m_Stage);
        }
        if (m_StagePassed) {
            return true;
        }
    }
    return m_NormalGuard->IsAvailable();
}

}  // namespace Tutorial
