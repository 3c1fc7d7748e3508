/*
 * Wires the item cooldown into the container: one cooldown shared by the classes that save, run,
 * cancel and shorten it, durations from a fixed level table, and the inventory categories that
 * cool down. An adapter offers the same speed-up to the rewarded videos. Both factory methods
 * resolve the inventory library when they are called, so it has to be bound by then.
 */
#include "core/cooldown/ItemsCooldownConfigurator.h"

#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/IDurationInfo.h"
#include "core/cooldown/ItemsProcessor.h"
#include "core/cooldown/QuitJobHandler.h"
#include "core/cooldown/SaveHandler.h"
#include "core/cooldown/SpeedUpInfo.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "frame/save/ISaveHandler.h"

namespace ItemsCooldown {

namespace {

// The cooldown as the rewarded videos' shared speed-up sees it: a video takes its step off, tickets
// pay for the time left.
class AdsSpeedUpInfo final : public Ads::ISpeedUpInfo {
public:
    using Inject = di::Deps<SpeedUpInfo>;
    explicit AdsSpeedUpInfo(std::shared_ptr<SpeedUpInfo> info) : m_Info(std::move(info)) {}

    Ads::RewardedVideoLocation Location() const override {
        // The cooldown side keeps its location as a plain number. The cast does not check it, so
        // that number and the enum have to be kept in step.
        return static_cast<Ads::RewardedVideoLocation>(m_Info->Location());
    }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string& itemName) const override {
        return m_Info->GetRemainAndTotalDuration(itemName);
    }
    void SpeedUp(const std::string& itemName, platform::TimeSpan duration) override {
        m_Info->SpeedUp(itemName, duration);
    }

private:
    std::shared_ptr<SpeedUpInfo> m_Info;
};

}  // namespace

const std::vector<std::pair<std::uint32_t, std::uint32_t>>& ItemsCooldownConfigurator::LevelDurations() {
    // Doubles from 5 to 160 at level 6, then ends at 180 where doubling would give 320. Being a
    // static local, the table outlives the callers that hold the returned reference.
    static const std::vector<std::pair<std::uint32_t, std::uint32_t>> durations{
        {1, 5}, {2, 10}, {3, 20}, {4, 40}, {5, 80}, {6, 160}, {7, 180}};
    return durations;
}

void ItemsCooldownConfigurator::InstallBindings(di::Container& container) {
    container.Bind<Cooldown>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<IDurationInfo>().FromMethod(&CreateDurationInfo).AsSingle();
    container.Bind<CooldownInfo>().FromMethod(&CreateCooldownInfo).AsSingle();
    container.Bind<GameCore::IQuitJobHandler>().To<QuitJobHandler>().AsSingle();
    container.Bind<ItemsProcessor>().AsSingle();
    // One controller answers both to its own type and to the interfaces it implements; separate
    // instances would each keep a wait of their own on the shared cooldown.
    container.BindInterfacesAndSelfTo<CooldownController>().AsSingle();
    container.Bind<SpeedUpInfo>().AsSingle();
    container.Bind<Ads::ISpeedUpInfo>().To<AdsSpeedUpInfo>().AsSingle();
}

std::shared_ptr<LevelDependentDurationInfo> ItemsCooldownConfigurator::CreateDurationInfo(
    di::Container& context) {
    return std::make_shared<LevelDependentDurationInfo>(context.Resolve<CoreItems::InventoryLibrary>(),
                                                        LevelDurations());
}

std::shared_ptr<CooldownInfo> ItemsCooldownConfigurator::CreateCooldownInfo(di::Container& context) {
    return std::make_shared<CooldownInfo>(ItemsDefinition::ItemsCategory::GetInventoryCategories(),
                                          context.Resolve<CoreItems::InventoryLibrary>());
}

}  // namespace ItemsCooldown
