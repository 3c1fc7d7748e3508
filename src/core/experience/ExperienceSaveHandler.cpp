/*
 * Copies the month counts into a save record and back, changing the shared Experience in place.
 */
#include "core/experience/ExperienceSaveHandler.h"

#include "core/experience/ExperienceState.h"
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

void ExperienceSaveHandler::SetState(const std::optional<ExperienceState>& state) {
    // Cleared before the check, so a save without this record leaves no months of the previous
    // game.
    m_Experience->Clear();
    if (!state) {
        return;
    }
    for (const ExperienceEntry& entry : state->Experience) {
        // Sets the count instead of adding to it, so a name listed twice ends with its last entry.
        m_Experience->ResetItem(entry.Name, entry.Periods);
    }
}

void ExperienceSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Experience->Clear();
}

}  // namespace GameCore
