#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/cars/upgrade/CooldownState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCollection {

// Keeps the running upgrade and the built upgrades under "CarCollectionCooldownState". Loads
// after the cars' statuses, so that an empty list of built upgrades is rebuilt from the collected
// upgraded cars. Every new life starts with no upgrade.
class CooldownSaveHandler final : public SaveSystem::RecordHandler<CooldownSaveHandler, CooldownState> {
public:
    static constexpr std::string_view SaveKey = "CarCollectionCooldownState";

    using Inject = di::Deps<CarCooldown, CarsUpgradeResolver, CarsCollection>;
    CooldownSaveHandler(std::shared_ptr<CarCooldown> cooldown, std::shared_ptr<CarsUpgradeResolver> resolver,
                        std::shared_ptr<const CarsCollection> collection);

    static std::string_view StateName(CarCooldownState state);
    // Idle for a text that names no state.
    static CarCooldownState StateFromName(std::string_view name);

    CooldownState GetState() const;
    void SetState(const std::optional<CooldownState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CarCooldown> m_Cooldown;
    std::shared_ptr<CarsUpgradeResolver> m_Resolver;
    std::shared_ptr<const CarsCollection> m_Collection;
};

}  // namespace GameCollection
