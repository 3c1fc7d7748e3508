#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsCollection.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "di/Deps.h"

namespace PetsSystem {

// The videos that buy a pet level, and a skin.
struct PetsRewardedVideoSettings {
    std::uint32_t TargetPetWatchesCount = 70;
    std::uint32_t TargetSkinWatchesCount = 30;
};

std::vector<Ads::RewardedVideoLocation> PetsVideoLocations();

// Counts a video as one watch and a tickets payment as every watch still missing; at the target the
// pet gains a level, or the skin is collected, and the count starts again.
class PetsRewardedVideoMixedRewardActivator : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<PetsRewardedVideoSettings, PetsCollection, PetsActivator>;
    PetsRewardedVideoMixedRewardActivator(std::shared_ptr<const PetsRewardedVideoSettings> settings,
                                          std::shared_ptr<PetsCollection> collection,
                                          std::shared_ptr<PetsActivator> activator);

    std::vector<Ads::RewardedVideoLocation> Locations() const override { return PetsVideoLocations(); }
    void Activate(Ads::RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) override {
        Count(location, item, activatedForTickets);
    }

protected:
    // allMissing: every watch still missing at once, else one.
    void Count(Ads::RewardedVideoLocation location, const std::string& item, bool allMissing);

private:
    std::shared_ptr<const PetsRewardedVideoSettings> m_Settings;
    std::shared_ptr<PetsCollection> m_Collection;
    std::shared_ptr<PetsActivator> m_Activator;
};

// The tickets that replace the watches still missing. A name that is no pet or skin, or a skin
// already collected, has no price: nothing would be granted for the tickets.
class PetsTicketsMixedCostComponent final : public Ads::ITicketsCostComponent {
public:
    using Inject = di::Deps<PetsRewardedVideoSettings, PetsCollection>;
    PetsTicketsMixedCostComponent(std::shared_ptr<const PetsRewardedVideoSettings> settings,
                                  std::shared_ptr<const PetsCollection> collection);

    std::vector<Ads::RewardedVideoLocation> Locations() const override { return PetsVideoLocations(); }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest& request) const override;
    bool IsSold(const Ads::RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<const PetsRewardedVideoSettings> m_Settings;
    std::shared_ptr<const PetsCollection> m_Collection;
};

// Counts every completion as one video, tickets or not. Not registered: the mixed one is.
class PetsRewardedVideoRewardActivator final : public PetsRewardedVideoMixedRewardActivator {
public:
    using PetsRewardedVideoMixedRewardActivator::PetsRewardedVideoMixedRewardActivator;

    void Activate(Ads::RewardedVideoLocation location, const std::string& item, bool) override {
        Count(location, item, false);
    }
};

// Grants the named pet or skin at once. Not registered.
class PetsRewardedVideoImmediateRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    explicit PetsRewardedVideoImmediateRewardActivator(std::shared_ptr<PetsActivator> activator);

    std::vector<Ads::RewardedVideoLocation> Locations() const override { return PetsVideoLocations(); }
    void Activate(Ads::RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) override;

private:
    std::shared_ptr<PetsActivator> m_Activator;
};

// The whole target in tickets, whatever was watched. Not registered.
class PetsTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    explicit PetsTicketsCostComponent(std::shared_ptr<const PetsRewardedVideoSettings> settings);

    std::vector<Ads::RewardedVideoLocation> Locations() const override { return PetsVideoLocations(); }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<const PetsRewardedVideoSettings> m_Settings;
};

}  // namespace PetsSystem
