#include "core/best/BestJobSaveHandler.h"

#include <optional>

#include "core/items/ItemsSaveHandler.h"
#include "values/Assert.h"

namespace GameCore {

BestJobSaveHandler::BestJobSaveHandler(std::shared_ptr<BestJobInfo> info) : m_Info(std::move(info)) {
    DebugUtils::Assert::IsNotNull(m_Info);
}

void BestJobSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(SaveKey), m_Info->GetState());
}

void BestJobSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    if (const auto state = container.GetValue<std::optional<BestJobState>>(SaveKey)) {
        m_Info->Set(*state);
    }
    if (const auto items = container.GetValue<std::optional<ItemsState>>(ItemsSaveHandler::SaveKey)) {
        for (const std::string& name : items->Items) {
            m_Info->ReportNewJob(name);
        }
    }
}

void BestJobSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Info->ResetCurrentGame();
}

}  // namespace GameCore
