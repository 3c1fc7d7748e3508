#include "core/experience/ExperienceSaveHandler.h"

#include "values/Assert.h"

namespace GameCore {

ExperienceSaveHandler::ExperienceSaveHandler(std::shared_ptr<Experience> experience)
    : m_Experience(std::move(experience)) {
    DebugUtils::Assert::IsNotNull(m_Experience);
}

ExperienceState ExperienceSaveHandler::GetState() const {
    ExperienceState state;
    for (const Experience::Item& item : m_Experience->GetAllItems()) {
        state.Experience.push_back(ExperienceEntry{item.Name, item.Periods});
    }
    return state;
}

void ExperienceSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(SaveKey), GetState());
}

void ExperienceSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    const auto state = container.GetValue<ExperienceState>(SaveKey);
    m_Experience->Clear();
    for (const ExperienceEntry& entry : state.Experience) {
        m_Experience->ResetItem(entry.Name, entry.Periods);
    }
}

void ExperienceSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Experience->Clear();
}

}  // namespace GameCore
