/*
 * Declares the step whose edits depend on the tutorial flag. It takes the flag from the restart
 * settings when a new life starts and from the game state on a load, when the settings are null.
 */
#pragma once

#include <memory>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "frame/game/GameState.h"
#include "frame/save/RestartSettings.h"

namespace CoreItems {

// The edits of a life that shows the tutorial.
class TutorialJobBalanceComponent final : public IJobBalanceComponent {
public:
    TutorialJobBalanceComponent(std::shared_ptr<const JobItemsModifiersTable> modifier,
                                std::shared_ptr<const ProjectUtils::GameState> gameState);
    JobItems GetItems(const JobItems& originItems,
                      const SaveSystem::RestartSettings* restartSettings) const override;

private:
    std::shared_ptr<const JobItemsModifiersTable> m_Modifier;
    // Held as a shared pointer so that a flag changed after construction is seen.
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

}  // namespace CoreItems
