/*
 * Moves the best-job names between the save and the shared BestJobInfo, and lets the saved items
 * raise them on load.
 */
#include "core/best/BestJobSaveHandler.h"

#include <optional>

#include "core/items/ItemsSaveHandler.h"
#include "core/items/ItemsState.h"
#include "values/Assert.h"

namespace GameCore {

BestJobSaveHandler::BestJobSaveHandler(std::shared_ptr<BestJobInfo> info) : m_Info(std::move(info)) {
    DebugUtils::Assert::IsNotNull(m_Info);
}

void BestJobSaveHandler::SetState(const std::optional<BestJobState>& state) {
    if (state) {
        m_Info->Set(*state);
    }
}

void BestJobSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    // Must come first: Set replaces both records and would wipe what the items had raised.
    RecordHandler::Load(container);
    if (const auto items = container.GetValue<std::optional<ItemsState>>(ItemsSaveHandler::SaveKey)) {
        for (const std::string& name : items->Items) {
            // Items that are no jobs rank -1 and raise nothing.
            m_Info->ReportNewJob(name);
        }
    }
}

void BestJobSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Info->ResetCurrentGame();
}

}  // namespace GameCore
