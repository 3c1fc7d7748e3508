#include "core/catalogue/jobs/HardModeJobBalanceComponent.h"

#include <memory>
#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "frame/game/GameState.h"
#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace CoreItems {

HardModeJobBalanceComponent::HardModeJobBalanceComponent(
    std::shared_ptr<const JobItemsModifiersTable> modifier,
    std::shared_ptr<const ProjectUtils::GameState> gameState)
    : m_Modifier(std::move(modifier)), m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_Modifier);
    DebugUtils::Assert::IsNotNull(m_GameState);
}

JobItems HardModeJobBalanceComponent::GetItems(const JobItems& originItems,
                                               const SaveSystem::RestartSettings* restartSettings) const {
    const bool hardMode = restartSettings ? restartSettings->HardMode : m_GameState && m_GameState->HardMode;
    return ModifyWhen(hardMode, m_Modifier, originItems);
}

}  // namespace CoreItems
