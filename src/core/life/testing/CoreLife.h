#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/CatalogueLibraries.h"
#include "core/catalogue/ItemsReaders.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/ActivationTime.h"
#include "core/items/CoreItemsChain.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsNameProcessor.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSaveHandler.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarComponents.h"
#include "core/loop/CalendarSaveHandler.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/GameOver.h"
#include "core/loop/Ticker.h"
#include "core/money/Balance.h"
#include "core/money/BalanceSaveHandler.h"
#include "core/money/IncomeComponent.h"
#include "core/payments/IncomeBooster.h"
#include "core/payments/InventoryPaymentsList.h"
#include "core/payments/PaymentsList.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/WelfareComponents.h"
#include "core/welfare/WelfareDecay.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareSaveHandler.h"
#include "engine/resources/Resources.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/BequestSettings.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStateSaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "platform/testing/FakeClocks.h"

namespace GameCore::Testing {

// A fixed monthly gain of one kind, as a fed pet gives.
class FixedWelfareDynamic final : public IWelfareDynamic {
public:
    FixedWelfareDynamic(WelfareType type, double perMonth) : m_Type(type), m_PerMonth(perMonth) {}
    WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override { return m_PerMonth; }

private:
    WelfareType m_Type;
    double m_PerMonth;
};

// The life simulation core of one run of the game, made by hand in the order the game composes
// it: built-in tables, catalogues and the item chain, payments, welfare, the day loop with its
// components, the ticker and the save handlers. Experience and the dependency set are stand-ins
// until their features exist.
class CoreLife {
public:
    // dataFolder: the game's data folder; extraDynamics: monthly influences beside the three
    // built-in decays.
    CoreLife(std::shared_ptr<platform::testing::FakeLocalClock> localClock,
             const std::filesystem::path& dataFolder,
             std::vector<std::shared_ptr<IWelfareDynamic>> extraDynamics = {})
        : LocalClock(std::move(localClock)),
          Resources(std::make_shared<engine::Resources>(dataFolder)),
          Loader(Resources) {
        using namespace PaymentsSystem;
        using ItemsDefinition::ItemsCategory;

        InventoryLibrary = std::make_shared<CoreItems::InventoryLibrary>(
            CoreItems::InventoryItemsReader(Loader.LoadCSV(ProjectUtils::BalanceConfigurator::Inventory))
                .Read());
        JobLibrary = std::make_shared<CoreItems::JobLibrary>(
            CoreItems::JobItemsReader(Loader.LoadCSV(ProjectUtils::BalanceConfigurator::Job)).Read(),
            [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
        EducationLibrary = std::make_shared<CoreItems::EducationLibrary>(
            CoreItems::EducationItemsReader(Loader.LoadCSV(ProjectUtils::BalanceConfigurator::Education))
                .Read());
        Factory = ItemsFactory::CreateDefault(InventoryLibrary, JobLibrary, EducationLibrary);
        Settings =
            SettingsReader::FromTable(*Loader.LoadCSV(ProjectUtils::BalanceConfigurator::WelfareDecay));

        Times = std::make_shared<ActivationTime>(TheCalendar);
        PrevPayments = std::make_shared<PrevPaymentInfo>(TheCalendar);
        AddCoreItemsProcessors(Root, CoreItemsChainParts{MainInventory, TheBalance, Experience, Dependency,
                                                         Times, PrevPayments, nullptr});
        Names = std::make_shared<PostingItemsNameProcessor>(
            std::make_shared<ItemsNameProcessor>(Factory, Root), Dispatcher);

        std::vector<std::shared_ptr<IPaymentsList>> sources;
        sources.push_back(std::make_shared<InventoryPaymentsList>(
            Times, MainInventory, PaymentType::MonthlyIncome, std::string(ItemsCategory::Job)));
        for (const std::string& category : ItemsCategory::GetInventoryCategories()) {
            if (category == ItemsCategory::Transport) {
                sources.push_back(std::make_shared<InventoryLastItemPaymentsList>(
                    Times, MainInventory, PaymentType::Expenses, category));
            } else {
                sources.push_back(std::make_shared<InventoryPaymentsList>(Times, MainInventory,
                                                                          PaymentType::Expenses, category));
            }
        }
        sources.push_back(std::make_shared<InventoryPaymentsList>(Times, MainInventory, PaymentType::Expenses,
                                                                  std::string(ItemsCategory::Education)));
        Payments = std::make_shared<PaymentsList>(
            sources, std::make_shared<IncomeBooster>(std::vector<std::shared_ptr<IPaymentsBooster>>{}),
            std::make_shared<PrevPaymentCalculator>(PrevPayments, Factory));

        std::vector<std::shared_ptr<IWelfareDynamic>> dynamics{
            std::make_shared<WelfareDecay>(WelfareType::LifeTime, Life, Health(),
                                           Settings->GetLifePerMonthDecay(), CriticalValue),
            std::make_shared<WelfareDecay>(WelfareType::Health, Life, Happiness(),
                                           Settings->GetHealthPerMonthDecayPeriods(), CriticalValue),
            std::make_shared<WelfareDecay>(WelfareType::Happiness, Life, Health(),
                                           Settings->GetHappinessPerMonthDecay(), CriticalValue)};
        dynamics.insert(dynamics.end(), extraDynamics.begin(), extraDynamics.end());
        Dynamic = std::make_shared<WelfareDynamic>(dynamics, std::vector<std::shared_ptr<IWelfareBooster>>{},
                                                   CriticalValue);

        Loop->AddComponent(std::make_shared<CalendarComponent>());
        Loop->AddComponent(std::make_shared<LifeComponent>(Life, Dynamic));
        Loop->AddComponent(std::make_shared<WelfareComponent>(Health(), Happiness(), Dynamic));
        Loop->AddComponent(std::make_shared<AgeComponent>(Life));
        Loop->AddComponent(
            std::make_shared<IncomeComponent>(TheBalance, Payments, di::Optional<IBankruptInitiator>{}));
        Loop->AddComponent(Reporter);
        Loop->AddGameOverHandler(std::make_shared<GameOverHandler>(State));
        Executor = std::make_shared<GameLoopExecutor>(Loop, DayDuration);
        Ticker = std::make_shared<GameView::Ticker>(Executor, TheCalendar, Dispatcher);

        Handlers = {std::make_shared<ProjectUtils::GameStateSaveHandler>(State, CountingRandom()),
                    std::make_shared<BalanceSaveHandler>(TheBalance, Settings,
                                                         std::make_shared<ProjectUtils::BequestSettings>()),
                    std::make_shared<CalendarSaveHandler>(TheCalendar, LocalClock),
                    std::make_shared<WelfareSaveHandler>(Life, Health(), Happiness(), Settings),
                    std::make_shared<ItemsSaveHandler>(MainInventory, Dependency, Factory, Root),
                    std::make_shared<ActivationTimeSaveHandler>(Times, MainInventory, PrevPayments),
                    std::make_shared<GameView::CharacterStateSaveHandler>(Character)};
    }

    static constexpr double CriticalValue = 0.8;
    // Repeatable game identifiers.
    static platform::RandomSource CountingRandom() {
        return [next = std::uint64_t{0}]() mutable { return ++next; };
    }
    static constexpr double DayDuration = 1.0;

    const std::shared_ptr<Welfare>& Health() const { return WelfareValues.Health(); }
    const std::shared_ptr<Welfare>& Happiness() const { return WelfareValues.Happiness(); }

    // Start-up on an empty save, then a new life, as the first launch does.
    void StartNewLife(const std::string& name, const std::string& model) {
        Load(SaveSystem::Json::object());
        SaveSystem::RestartSettings settings;
        settings.GameNumber = 1;
        settings.CharacterName = name;
        settings.CharacterModel = model;
        for (const auto& handler : Handlers) {
            handler->Restart(settings);
        }
    }

    SaveSystem::Json Save() const {
        SaveSystem::JsonWriteValueContainer container;
        for (const auto& handler : Handlers) {
            handler->Save(container);
        }
        return container.GetRoot();
    }

    void Load(const SaveSystem::Json& save) {
        const SaveSystem::JsonReadValueContainer container(save);
        for (const auto& handler : Handlers) {
            handler->Load(container);
        }
    }

    // The item of the category with the lowest monthly cost that asks for nothing (the first of
    // equal ones); empty when there is none.
    std::string CheapestItem(std::string_view category) const {
        CoreItems::InventoryItemPtr best;
        for (const auto& item : InventoryLibrary->GetItems(category)) {
            if (item->Requirements.Empty() && item->Section != ItemsDefinition::ItemsSections::Premium &&
                (!best || item->PaymentPerMonth + item->OneTimePayment <
                              best->PaymentPerMonth + best->OneTimePayment)) {
                best = item;
            }
        }
        return best ? best->Name : std::string();
    }

    std::shared_ptr<platform::testing::FakeLocalClock> LocalClock;
    std::shared_ptr<engine::Resources> Resources;
    ProjectUtils::BalanceLoader Loader;
    std::shared_ptr<CoreItems::InventoryLibrary> InventoryLibrary;
    std::shared_ptr<CoreItems::JobLibrary> JobLibrary;
    std::shared_ptr<CoreItems::EducationLibrary> EducationLibrary;
    std::shared_ptr<ItemsFactory> Factory;
    std::shared_ptr<SettingsReader> Settings;

    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<GameView::CharacterState> Character = std::make_shared<GameView::CharacterState>();
    std::shared_ptr<Calendar> TheCalendar = std::make_shared<Calendar>();
    std::shared_ptr<Balance> TheBalance = std::make_shared<Balance>();
    std::shared_ptr<LifeTime> Life = std::make_shared<LifeTime>();
    WelfareGroup WelfareValues;

    std::shared_ptr<Inventory> MainInventory = std::make_shared<Inventory>();
    std::shared_ptr<FakeExperience> Experience = std::make_shared<FakeExperience>();
    std::shared_ptr<FakeDependencySet> Dependency = std::make_shared<FakeDependencySet>();
    std::shared_ptr<ActivationTime> Times;
    std::shared_ptr<PrevPaymentInfo> PrevPayments;
    std::shared_ptr<SelectiveItemsProcessor> Root = std::make_shared<SelectiveItemsProcessor>();
    std::shared_ptr<IItemsNameProcessor> Names;
    std::shared_ptr<PaymentsSystem::PaymentsList> Payments;
    std::shared_ptr<WelfareDynamic> Dynamic;

    std::shared_ptr<GameOver> TheGameOver = std::make_shared<GameOver>(Health(), Happiness(), Life);
    std::shared_ptr<GameLoop> Loop = std::make_shared<GameLoop>(TheCalendar, TheGameOver);
    std::shared_ptr<CalendarReporter> Reporter = std::make_shared<CalendarReporter>();
    std::shared_ptr<GameLoopExecutor> Executor;
    std::shared_ptr<GameView::Ticker> Ticker;

    std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> Handlers;
};

}  // namespace GameCore::Testing
