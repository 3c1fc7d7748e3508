#include "collections/pets/ads/PetsRewardedVideo.h"

#include <utility>

#include "values/Assert.h"

namespace PetsSystem {

using Ads::RewardedVideoLocation;

namespace {

std::uint32_t Missing(std::uint32_t target, std::uint32_t watched) {
    return watched < target ? target - watched : 0;
}

// Adds the watches to the pet or skin of the location; at the target the count wraps and the
// grant follows.
void CountWatches(const PetsRewardedVideoSettings& settings, PetsCollection& collection,
                  PetsActivator& activator, RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) {
    const auto count = [&](auto& target, std::uint32_t goal) {
        const std::uint32_t added = activatedForTickets ? Missing(goal, target.AdsWatched()) : 1;
        const std::uint32_t watched = target.AdsWatched() + added;
        if (watched < goal) {
            target.SetAdsWatched(watched);
            return;
        }
        target.SetAdsWatched(goal == 0 ? 0 : watched % goal);
        activator.Activate(item, SourceType::Ads);
    };
    if (location == RewardedVideoLocation::Pet) {
        if (const PetPtr pet = collection.GetPet(item)) {
            count(*pet, settings.TargetPetWatchesCount);
        }
    } else if (location == RewardedVideoLocation::PetSkin) {
        if (const SkinPtr skin = collection.GetSkin(item)) {
            count(*skin, settings.TargetSkinWatchesCount);
        }
    }
}

}  // namespace

std::vector<RewardedVideoLocation> PetsVideoLocations() {
    return {RewardedVideoLocation::Pet, RewardedVideoLocation::PetSkin};
}

PetsRewardedVideoMixedRewardActivator::PetsRewardedVideoMixedRewardActivator(
    std::shared_ptr<const PetsRewardedVideoSettings> settings, std::shared_ptr<PetsCollection> collection,
    std::shared_ptr<PetsActivator> activator)
    : m_Settings(std::move(settings)),
      m_Collection(std::move(collection)),
      m_Activator(std::move(activator)) {
    DebugUtils::Assert::IsNotNull(m_Settings);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Activator);
}

void PetsRewardedVideoMixedRewardActivator::Activate(RewardedVideoLocation location, const std::string& item,
                                                     bool activatedForTickets) {
    CountWatches(*m_Settings, *m_Collection, *m_Activator, location, item, activatedForTickets);
}

PetsTicketsMixedCostComponent::PetsTicketsMixedCostComponent(
    std::shared_ptr<const PetsRewardedVideoSettings> settings,
    std::shared_ptr<const PetsCollection> collection)
    : m_Settings(std::move(settings)), m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Settings);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

std::uint32_t PetsTicketsMixedCostComponent::GetRequiredTicketsCount(
    const Ads::RewardedVideoRequest& request) const {
    if (request.Location == RewardedVideoLocation::Pet) {
        if (const PetPtr pet = m_Collection->GetPet(request.Item)) {
            return Missing(m_Settings->TargetPetWatchesCount, pet->AdsWatched());
        }
    } else if (request.Location == RewardedVideoLocation::PetSkin) {
        if (const SkinPtr skin = m_Collection->GetSkin(request.Item)) {
            return Missing(m_Settings->TargetSkinWatchesCount, skin->AdsWatched());
        }
    }
    return 0;
}

bool PetsTicketsMixedCostComponent::IsSold(const Ads::RewardedVideoRequest& request) const {
    if (request.Location == RewardedVideoLocation::Pet) {
        return m_Collection->GetPet(request.Item) != nullptr;
    }
    if (request.Location == RewardedVideoLocation::PetSkin) {
        const SkinPtr skin = m_Collection->GetSkin(request.Item);
        return skin && !skin->IsCollected();
    }
    return false;
}

PetsRewardedVideoRewardActivator::PetsRewardedVideoRewardActivator(
    std::shared_ptr<const PetsRewardedVideoSettings> settings, std::shared_ptr<PetsCollection> collection,
    std::shared_ptr<PetsActivator> activator)
    : m_Settings(std::move(settings)),
      m_Collection(std::move(collection)),
      m_Activator(std::move(activator)) {
    DebugUtils::Assert::IsNotNull(m_Settings);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Activator);
}

void PetsRewardedVideoRewardActivator::Activate(RewardedVideoLocation location, const std::string& item,
                                                bool) {
    CountWatches(*m_Settings, *m_Collection, *m_Activator, location, item, false);
}

PetsRewardedVideoImmediateRewardActivator::PetsRewardedVideoImmediateRewardActivator(
    std::shared_ptr<PetsActivator> activator)
    : m_Activator(std::move(activator)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
}

void PetsRewardedVideoImmediateRewardActivator::Activate(RewardedVideoLocation, const std::string& item,
                                                         bool) {
    m_Activator->Activate(item, SourceType::Ads);
}

PetsTicketsCostComponent::PetsTicketsCostComponent(std::shared_ptr<const PetsRewardedVideoSettings> settings)
    : m_Settings(std::move(settings)) {
    DebugUtils::Assert::IsNotNull(m_Settings);
}

std::uint32_t PetsTicketsCostComponent::GetRequiredTicketsCount(
    const Ads::RewardedVideoRequest& request) const {
    switch (request.Location) {
        case RewardedVideoLocation::Pet:
            return m_Settings->TargetPetWatchesCount;
        case RewardedVideoLocation::PetSkin:
            return m_Settings->TargetSkinWatchesCount;
        default:
            return 0;
    }
}

}  // namespace PetsSystem
