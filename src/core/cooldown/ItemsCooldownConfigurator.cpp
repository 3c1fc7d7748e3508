#include "core/cooldown/ItemsCooldownConfigurator.h"

#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/IDurationInfo.h"
#include "core/cooldown/ItemsProcessor.h"
#include "core/cooldown/QuitJobHandler.h"
#include "core/cooldown/SaveHandler.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "frame/save/ISaveHandler.h"

namespace ItemsCooldown {

const std::vector<std::pair<std::uint32_t, std::uint32_t>>& ItemsCooldownConfigurator::LevelDurations() {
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
    container.BindInterfacesAndSelfTo<CooldownController>().AsSingle();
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
