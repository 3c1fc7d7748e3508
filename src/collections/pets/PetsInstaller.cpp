/*
 * Turns fixed tables of pets, skins and effects into objects and container bindings.
 * InstallBindings copies each table row into a shared effect description, and for welfare and
 * income rows it also binds a factory that later looks up the pet in the collection. Periodic rows
 * go to PetsRewardCounter instead, which finds them by pet name and turns a level and a number of
 * charges into a reward. Pet names tie all of this together, so a name in an effect table has to
 * match one in AvailablePets.
 */
#include "collections/pets/PetsInstaller.h"

#include <utility>

#include "collections/pets/model/Lock.h"
#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsDispatcher.h"
#include "collections/pets/model/PetsRewardConsumer.h"
#include "collections/pets/save/StateSaver.h"
#include "collections/pets/statistics/PetsStatistics.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/payments/IPaymentsList.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"

namespace PetsSystem {

// The amount grows with both level and charges: a level 3 pet with 2 charges and a value of 1
// gives 3 * 2 * 1 = 6, which for LifeTime means six years. The product is a 32-bit unsigned number
// and wraps past its range. Zero charges give a reward of amount 0, not null.
RewardSystem::RewardPtr PetsInstaller::PetPeriodicEffectInfo::CreateReward(std::uint32_t petLvl,
                                                                           std::uint32_t charges) const {
    const std::uint32_t amount = petLvl * charges * m_Value;
    switch (m_Type) {
        case PetsEffectType::LifeTime:
            return RewardSystem::LifeTimeReward::FromYears(amount);
        case PetsEffectType::Coins:
            return std::make_shared<RewardSystem::CoinsReward>(amount);
        case PetsEffectType::Stars:
            return std::make_shared<RewardSystem::StarsReward>(amount);
        case PetsEffectType::Tickets:
            return std::make_shared<RewardSystem::TicketsReward>(amount);
        default:
            return nullptr;
    }
}

// Hands over the pet object itself instead of its present level, so the pet has to be in the
// collection by the time this runs. That is why it is called from a factory and not during
// installation.
std::shared_ptr<GameCore::IWelfareDynamic> PetsInstaller::PetWelfareEffectInfo::CreateWelfareDynamic(
    di::Container& context) const {
    return std::make_shared<PetsWelfareDynamic>(
        m_WelfareType, context.Resolve<PetsCollection>()->GetPet(m_PetName), static_cast<double>(m_Value));
}

// Works like the welfare version, but passes the value on as a BigNumber, the type used for money.
std::shared_ptr<PetsPayment> PetsInstaller::PetPaymentEffectInfo::CreatePetsPayment(
    di::Container& context) const {
    return std::make_shared<PetsPayment>(context.Resolve<PetsCollection>()->GetPet(m_PetName),
                                         ProjectUtils::BigNumber(static_cast<double>(m_Value)));
}

// Copies each effect under its pet's name. emplace keeps the first entry for a key, so a second
// periodic effect for the same pet would be dropped silently.
PetsInstaller::PetsRewardCounter::PetsRewardCounter(const std::vector<PetPeriodicEffectInfo>& effects) {
    for (const PetPeriodicEffectInfo& effect : effects) {
        m_Effects.emplace(effect.PetName(), effect);
    }
}

// The answer is in months, for example 120 for Goat. Zero means the pet has no periodic effect, so
// a caller must rule that out before dividing by it.
std::uint32_t PetsInstaller::PetsRewardCounter::GetPeriods(const std::string& petName) const {
    const auto found = m_Effects.find(petName);
    return found == m_Effects.end() ? 0 : found->second.EffectPeriod();
}

// Null can mean an unknown pet or an effect type that makes no reward, so the result needs a
// check. Whether the charges have been earned is not looked at here; the number is taken as given.
RewardSystem::RewardPtr PetsInstaller::PetsRewardCounter::EvaluateReward(const std::string& petName,
                                                                         std::uint32_t petLvl,
                                                                         std::uint32_t charges) const {
    const auto found = m_Effects.find(petName);
    return found == m_Effects.end() ? nullptr : found->second.CreateReward(petLvl, charges);
}

// The columns are name, period in years, value and type, so Goat gives 1 per level and charge
// every 10 years. The list is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<PetsInstaller::PetPeriodicEffectInfo>& PetsInstaller::PetsPeriodicEffects() {
    static const std::vector<PetPeriodicEffectInfo> effects{{"Goat", 10, 1, PetsEffectType::LifeTime},
                                                            {"Goose", 1, 1, PetsEffectType::Tickets},
                                                            {"Meerkat", 10, 1, PetsEffectType::Stars}};
    return effects;
}

// There is no period column here, since welfare effects report a fixed period of one month. The 2
// is the value.
const std::vector<PetsInstaller::PetWelfareEffectInfo>& PetsInstaller::PetsWelfareEffects() {
    static const std::vector<PetWelfareEffectInfo> effects{{"Cat", 2, GameCore::WelfareType::Happiness},
                                                           {"Dog", 2, GameCore::WelfareType::Health}};
    return effects;
}

const std::vector<PetsInstaller::PetPaymentEffectInfo>& PetsInstaller::PetsPaymentEffects() {
    static const std::vector<PetPaymentEffectInfo> effects{{"Mouse", 2000}};
    return effects;
}

// Needs IServerTime from the container, which InstallBindings does not bind, so another installer
// has to supply it before the collection is first resolved.
std::shared_ptr<PetsCollection> PetsInstaller::CreatePetsCollection(di::Container& context) {
    return std::make_shared<PetsCollection>(CreatePets(context.Resolve<ProjectUtils::IServerTime>()));
}

// Keeps the order of AvailablePets, with Dog first and Meerkat last.
std::vector<PetPtr> PetsInstaller::CreatePets(
    const std::shared_ptr<const ProjectUtils::IServerTime>& serverTime) {
    std::vector<PetPtr> pets;
    for (std::string_view name : AvailablePets) {
        pets.push_back(CreatePet(serverTime, name));
    }
    return pets;
}

// Every pet gets a feed timer of its own, while the clock behind the timers is shared.
PetPtr PetsInstaller::CreatePet(const std::shared_ptr<const ProjectUtils::IServerTime>& serverTime,
                                std::string_view name) {
    return std::make_shared<Pet>(std::string(name), CreateFeedTimer(serverTime), GetSuitableSkins(name));
}

FeedTimer PetsInstaller::CreateFeedTimer(const std::shared_ptr<const ProjectUtils::IServerTime>& serverTime) {
    return FeedTimer(serverTime, std::chrono::duration_cast<platform::TimeSpan>(FeedDuration));
}

// Joins the pet name and each skin name without a separator, so "Dog" yields "DogPolice" and
// "DogGlasses". No pet is left out: each one gets the full list of skins.
std::vector<std::string> PetsInstaller::GetSuitableSkins(std::string_view petName) {
    std::vector<std::string> skins;
    for (std::string_view skin : AvailableSkins) {
        skins.push_back(std::string(petName) + std::string(skin));
    }
    return skins;
}

// Several interfaces are bound more than once on purpose: there are three pets handlers, two save
// handlers and one effect description per pet. Whoever needs them has to ask for all of them, as
// the dispatcher does.
void PetsInstaller::InstallBindings(di::Container& container) {
    container.Bind<PetsCollection>().FromMethod(&CreatePetsCollection).AsSingle();
    container.Bind<PetsActivator>().AsSingle();
    // The handlers are gathered when the dispatcher is created, not when this line runs.
    // IPetsHandler bindings further down are therefore included, provided nobody resolves the
    // dispatcher before installation is finished.
    container.Bind<PetsDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, PetsDispatcher& dispatcher) {
            for (auto& handler : context.ResolveAll<IPetsHandler>()) {
                dispatcher.AddHandler(std::move(handler));
            }
        });
    container.Bind<IPetsHandler>().To<StatisticsPetsHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<StateSaver>().AsSingle();
    container.Bind<IPetsRewardCounter>()
        .FromMethod([] { return std::make_shared<PetsRewardCounter>(PetsPeriodicEffects()); })
        .AsSingle();
    // Together with the two loops below this binds 3 + 1 + 2 = 6 descriptions, one for each pet. A
    // new pet with an effect needs a row in one of the three tables to appear here.
    for (const PetPeriodicEffectInfo& info : PetsPeriodicEffects()) {
        container.Bind<IPetsEffectInfo>().FromInstance(std::make_shared<PetPeriodicEffectInfo>(info));
    }
    container.Bind<PaymentsSystem::IPaymentsList>().To<PetsIncomeList>().AsSingle();
    for (const PetPaymentEffectInfo& info : PetsPaymentEffects()) {
        container.Bind<IPetsEffectInfo>().FromInstance(std::make_shared<PetPaymentEffectInfo>(info));
        container.Bind<PetsPayment>()
            .FromMethod([info](di::Container& context) { return info.CreatePetsPayment(context); })
            .AsCached();
    }
    for (const PetWelfareEffectInfo& info : PetsWelfareEffects()) {
        container.Bind<IPetsEffectInfo>().FromInstance(std::make_shared<PetWelfareEffectInfo>(info));
        container.Bind<GameCore::IWelfareDynamic>()
            .FromMethod([info](di::Container& context) { return info.CreateWelfareDynamic(context); })
            .AsCached();
    }
    container.Bind<Lock>().AsSingle();
    container.Bind<GameCore::ICategoryItemsProcessor>()
        .FromMethod([](di::Container& context) {
            // The unlocker receives the Lock bound just above as a single instance, so what it
            // opens is the same lock that other classes resolve.
            return std::make_shared<Unlocker>(context.Resolve<Lock>(), std::string(UnlockCategory));
        })
        .AsSingle();
    container.Bind<PetsRewardedVideoSettings>()
        .FromMethod([] { return std::make_shared<PetsRewardedVideoSettings>(RewardedVideoSettings); })
        .AsSingle();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<PetsRewardedVideoMixedRewardActivator>()
        .AsSingle();
    container.Bind<Ads::ITicketsCostComponent>().To<PetsTicketsMixedCostComponent>().AsSingle();
    container.Bind<PetsStatistics>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<PetsStatisticsSaveHandler>().AsSingle();
    container.Bind<IPetsHandler>().To<AppsFlyerStatisticsPetsHandler>().AsSingle();
    container.Bind<RewardSystem::IRewardConsumer>().To<PetsRewardConsumer>().AsSingle();
    container.Bind<GameCore::IGameTimerHandler>().To<PetGameTimerHandler>().AsSingle();
    container.Bind<PetsTimersScheduler>().AsSingle();
    // One controller is bound under both interfaces, so the call after saving and the pet events
    // reach the same object. It is also one of the handlers that the dispatcher collects.
    container.Bind<SaveSystem::IPostSaveHandler, IPetsHandler>()
        .To<PetsTimersSchedulerController>()
        .AsSingle();
}

}  // namespace PetsSystem
