/*
 * Works out a star's state from the counts, marks, best job and experience at the time of the call
 * and stores no result. GetState settles items without stars and items already granted, then
 * leaves the career question to IsJobRequirementsFullFilled.
 */
#include "currencies/stars/StarsStateInfo.h"

#include <utility>

namespace MetaIntegration {

StarsStateInfo::StarsStateInfo(di::Required<const StarsItemsInfo> info,
                               di::Required<const CoreItems::JobLibrary> library,
                               di::Required<const GameCore::BestJobInfo> bestJob,
                               di::Required<const GameCore::IExperience> experience)
    : m_Info(std::move(info)),
      m_Library(std::move(library)),
      m_BestJob(std::move(bestJob)),
      m_Experience(std::move(experience)) {}

Meta::ItemStarState StarsStateInfo::GetState(std::string_view itemName) const {
    if (m_Info->GetStarsCount(itemName) == 0) {
        return Meta::ItemStarState::Idle;
    }
    if (m_Info->IsActivated(itemName)) {
        return Meta::ItemStarState::Activated;
    }
    return IsJobRequirementsFullFilled(itemName) ? Meta::ItemStarState::Available : Meta::ItemStarState::Idle;
}

bool StarsStateInfo::IsJobRequirementsFullFilled(std::string_view itemName) const {
    const int order = m_Library->GetOrder(itemName);
    // A negative order means the item has no place in the job library.
    if (order < 0) {
        return false;
    }
    const int best = m_BestJob->BestJobInCurrentGameOrder();
    // Experience matters only at the best job itself: a job below it passes at once, one above it
    // fails.
    if (order != best) {
        return order < best;
    }
    const std::size_t next = static_cast<std::size_t>(order) + 1;
    // The last job has no next job to ask for months, and returning here keeps GetItem within
    // range.
    if (next >= m_Library->ItemsCount()) {
        return true;
    }
    const CoreItems::Requirement& experience = m_Library->GetItem(next)->Experience;
    // If the next job asks for 4 months, 3 are too few and exactly 4 are enough.
    return m_Experience->GetPeriods(experience.Name) >= experience.Value;
}

}  // namespace MetaIntegration
