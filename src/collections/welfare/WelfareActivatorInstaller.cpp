#include "collections/welfare/WelfareActivatorInstaller.h"

#include <string>
#include <utility>
#include <vector>

#include "collections/welfare/system/Activator.h"
#include "collections/welfare/system/BalanceActivator.h"
#include "collections/welfare/system/Cooldown.h"
#include "collections/welfare/system/CooldownActivator.h"
#include "collections/welfare/system/CooldownComponent.h"
#include "collections/welfare/system/RewardedVideoWelfareRewardActivator.h"
#include "collections/welfare/system/SaveHandler.h"
#include "collections/welfare/system/StaticItemCostCounter.h"
#include "collections/welfare/system/WelfareActivator.h"
#include "collections/welfare/system/WelfareTicketsCostComponent.h"
#include "core/analyzers/IWelfareServicesLibrary.h"
#include "core/items/ItemsCategory.h"
#include "core/loop/GameLoop.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/welfare/WelfareGroup.h"
#include "core/welfare/services/ICooldownPeriods.h"
#include "core/welfare/services/IServiceActivator.h"
#include "core/welfare/services/IServiceLibrary.h"
#include "frame/save/ISaveHandler.h"
#include "values/Assert.h"

namespace WelfareIntegration {

using ItemsDefinition::ItemsCategory;

WelfareActivatorInstaller::ItemFactory::ItemFactory(
    std::shared_ptr<const GameCore::LifeTime> lifeTime,
    std::shared_ptr<const WelfareSystem::IItemCostCounter> costCounter)
    : m_LifeTime(std::move(lifeTime)), m_CostCounter(std::move(costCounter)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsNotNull(m_CostCounter);
}

WelfareSystem::ItemPtr WelfareActivatorInstaller::ItemFactory::Create(WelfareItems::ItemPtr item) const {
    return std::make_shared<WelfareSystem::Item>(std::move(item), m_LifeTime, m_CostCounter);
}

WelfareActivatorInstaller::UpdateActivator::UpdateActivator(
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_UpdateDispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
}

std::shared_ptr<WelfareSystem::IActivator> WelfareActivatorInstaller::CreateHealthActivator(
    di::Container& context) {
    return std::make_shared<WelfareSystem::WelfareActivator>(
        std::string(ItemsCategory::Health), context.Resolve<GameCore::WelfareGroup>()->Health());
}

std::shared_ptr<WelfareSystem::IActivator> WelfareActivatorInstaller::CreateHappinessActivator(
    di::Container& context) {
    return std::make_shared<WelfareSystem::WelfareActivator>(
        std::string(ItemsCategory::Happiness), context.Resolve<GameCore::WelfareGroup>()->Happiness());
}

void WelfareActivatorInstaller::InstallBindings(di::Container& container) {
    using namespace WelfareSystem;
    container.Bind<Library::IFactory>().To<ItemFactory>().AsSingle();
    container.Bind<Library, IServiceLibrary, GameView::IWelfareServicesLibrary>().To<Library>().AsSingle();
    container.Bind<Activator, IServiceActivator>().To<Activator>().AsSingle();
    container.Bind<IActivator>().FromMethod(&CreateHealthActivator).AsCached();
    container.Bind<IActivator>().FromMethod(&CreateHappinessActivator).AsCached();
    container.Bind<IActivator>().To<BalanceActivator>().AsSingle();
    container.Bind<IActivator>().To<CooldownActivator>().AsSingle();
    container.Bind<IActivator>().To<UpdateActivator>().AsSingle();
    container.Bind<Cooldown, ICooldownPeriods>().To<Cooldown>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<CooldownComponent>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<IItemCostCounter>().To<StaticItemCostCounter>().AsSingle();
    container.Bind<Ads::IRewardedVideoRewardActivator>().To<RewardedVideoWelfareRewardActivator>().AsSingle();
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([](di::Container& context) {
            const std::vector<WelfareTicketsCostComponent::Point> points = {
                {0, 3}, {25, 4}, {35, 5}, {50, 6}};
            return std::make_shared<WelfareTicketsCostComponent>(context.Resolve<GameCore::LifeTime>(),
                                                                 points);
        })
        .AsSingle();
}

}  // namespace WelfareIntegration
