/*
 * Turns finished rewarded videos and ticket payments into pet levels and skins, and prices those
 * tickets. Progress is kept in the pet's or skin's own AdsWatched count: the mixed activator
 * writes it and the mixed cost component reads it. Both work out the gap with Missing, so price
 * and grant agree as long as they share the same settings and collection. At the target the grant
 * goes to PetsActivator under the item's name, with Ads as the source. The immediate activator and
 * the whole-target cost component leave the count alone.
 */
#include "collections/pets/ads/PetsRewardedVideo.h"

#include <utility>

#include "values/Assert.h"

namespace PetsSystem {

using Ads::RewardedVideoLocation;

namespace {

// Compares first because the subtraction is unsigned: a count above the target gives 0 instead of
// wrapping to a huge number. For example, 65 watched of 70 gives 5.
std::uint32_t Missing(std::uint32_t target, std::uint32_t watched) {
    return watched < target ? target - watched : 0;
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
    // The asserts check the members, as the parameters have already been moved from.
    DebugUtils::Assert::IsNotNull(m_Settings);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Activator);
}

// A name the collection does not know, or any other location, changes nothing and grants nothing.
void PetsRewardedVideoMixedRewardActivator::Count(RewardedVideoLocation location, const std::string& item,
                                                  bool allMissing) {
    const auto count = [&](auto& target, std::uint32_t goal) {
        // With a goal of 70 and 65 watched, a video adds 1 and stores 66, while tickets add 5 and
        // reach the goal.
        const std::uint32_t added = allMissing ? Missing(goal, target.AdsWatched()) : 1;
        const std::uint32_t watched = target.AdsWatched() + added;
        if (watched < goal) {
            target.SetAdsWatched(watched);
            return;
        }
        // The count is stored before the grant, so whatever Activate runs already sees the new
        // one. One call grants once at most: 75 watched plus 1 against 70 leaves 6. A goal of 0 is
        // handled apart because the remainder would divide by zero.
        target.SetAdsWatched(goal == 0 ? 0 : watched % goal);
        m_Activator->Activate(item, SourceType::Ads);
    };
    if (location == RewardedVideoLocation::Pet) {
        if (const PetPtr pet = m_Collection->GetPet(item)) {
            count(*pet, m_Settings->TargetPetWatchesCount);
        }
    } else if (location == RewardedVideoLocation::PetSkin) {
        if (const SkinPtr skin = m_Collection->GetSkin(item)) {
            count(*skin, m_Settings->TargetSkinWatchesCount);
        }
    }
}

PetsTicketsMixedCostComponent::PetsTicketsMixedCostComponent(
    std::shared_ptr<const PetsRewardedVideoSettings> settings,
    std::shared_ptr<const PetsCollection> collection)
    : m_Settings(std::move(settings)), m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Settings);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

// Does not check whether a skin is collected, so such a skin still gets a price here; IsSold is
// what refuses it.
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

// A pet stays on sale at any level, since each full count buys one more.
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

PetsRewardedVideoImmediateRewardActivator::PetsRewardedVideoImmediateRewardActivator(
    std::shared_ptr<PetsActivator> activator)
    : m_Activator(std::move(activator)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
}

// The name alone decides what is granted; location and payment kind are ignored.
void PetsRewardedVideoImmediateRewardActivator::Activate(RewardedVideoLocation, const std::string& item,
                                                         bool) {
    m_Activator->Activate(item, SourceType::Ads);
}

PetsTicketsCostComponent::PetsTicketsCostComponent(std::shared_ptr<const PetsRewardedVideoSettings> settings)
    : m_Settings(std::move(settings)) {
    DebugUtils::Assert::IsNotNull(m_Settings);
}

// The item is not looked up, so an unknown name gets a price too.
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
