#include "flow/adapters/OffersGameInfo.h"

#include "core/welfare/WelfareDynamic.h"
#include "economy/model/BusinessManager.h"
#include "meta/queries/QuestsProgressInfo.h"

namespace ProjectUtils {

std::uint32_t OffersGameInfo::CountOfBoughtBusinessesWithoutManagers() const {
    const auto manager = m_Container.TryResolve<BusinessSystem::BusinessManager>();
    if (!manager) {
        return 0;
    }
    std::uint32_t count = 0;
    // The businesses are bought in list order: the walk ends at the first one not bought.
    for (const auto& business : manager->Businesses()) {
        if (!business->IsCompleted()) {
            break;
        }
        if (!business->HasManager() && !business->HasMegaManager()) {
            ++count;
        }
    }
    return count;
}

std::uint32_t OffersGameInfo::CountOfNotUpgradedRocketParts() const {
    const auto quests = m_Container.TryResolve<MetaGame::QuestsProgressInfo>();
    // Unsigned on purpose: the table compares the difference as the rocket's record keeps it.
    return quests ? quests->GetCompletedQuestsCount() - quests->GetUpgradedQuestsCount() : 0;
}

double OffersGameInfo::HealthPerMonthChange() const {
    const auto welfare = m_Container.TryResolve<GameCore::WelfareDynamic>();
    return welfare ? welfare->GetHealthPerMonthValue() : 0.0;
}

double OffersGameInfo::HappinessPerMonthChange() const {
    const auto welfare = m_Container.TryResolve<GameCore::WelfareDynamic>();
    return welfare ? welfare->GetHappinessPerMonthValue() : 0.0;
}

std::uint32_t OffersGameInfo::MostFailedAttemptsInCarMiniGame() const {
    // The car cards game keeps no attempts of its own yet.
    return 0;
}

}  // namespace ProjectUtils
