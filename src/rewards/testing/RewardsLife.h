/*
 * Builds a container of game services for reward tests and records what the rewards do to them.
 * The recording classes share one Journal through a shared_ptr, so effects on different services
 * land in a single list whose order can be compared. RewardsLife owns that journal, binds the
 * services in its constructor and keeps many of them as public members, so a test can set or read
 * the same objects the container hands out.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/income/IncomeBooster.h"
#include "boosters/income/WelfareBooster.h"
#include "boosters/model/BoosterManager.h"
#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/Resurrection.h"
#include "core/items/IExperience.h"
#include "core/items/IPremiumItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/money/Balance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "rewards/seams/ICarsRewardCollection.h"
#include "rewards/seams/IHousesRewardCollection.h"
#include "rewards/seams/IInterstitialState.h"
#include "rewards/seams/IWinPosSpins.h"
#include "util/time/testing/FakeServerTime.h"

namespace RewardSystem::Testing {

// One line per effect, in the order the game's services saw them.
using Journal = std::vector<std::string>;

// Writes a line such as "stars 3 'Job1.1'"; the quotes keep an empty action visible, as in "stars
// 3 ''".
class RecordingStars final : public MetaIntegration::IStarsProcessor {
public:
    explicit RecordingStars(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    void ActivateStars(std::string_view action, std::uint32_t value) override {
        m_Journal->push_back("stars " + std::to_string(value) + " '" + std::string(action) + "'");
    }

private:
    std::shared_ptr<Journal> m_Journal;
};

// Only activations are journalled: the count reads as 0 whatever was activated, and spending
// leaves no line.
class RecordingTickets final : public Tickets::ITicketsProcessor {
public:
    explicit RecordingTickets(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    std::uint32_t TicketsCount() const override { return 0; }
    void ActivateTickets(std::string_view action, std::uint32_t value) override {
        m_Journal->push_back("tickets " + std::to_string(value) + " '" + std::string(action) + "'");
    }
    void SpendTickets(Ads::RewardedVideoLocation, std::uint32_t) override {}

private:
    std::shared_ptr<Journal> m_Journal;
};

class RecordingPremiumItems final : public GameCore::IPremiumItemsNameProcessor {
public:
    explicit RecordingPremiumItems(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    void Activate(std::string_view itemName) override {
        m_Journal->push_back("item " + std::string(itemName));
    }

private:
    std::shared_ptr<Journal> m_Journal;
};

// Logs "resurrect InApp" for that source and "resurrect Video" for any other value.
class RecordingResurrection final : public GameCore::IResurrectionHandler {
public:
    explicit RecordingResurrection(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    void OnResurrection(GameCore::ResurrectionSource source) override {
        m_Journal->push_back(source == GameCore::ResurrectionSource::InApp ? "resurrect InApp"
                                                                           : "resurrect Video");
        // Runs after the line is written, so whatever the hook causes is journalled behind the
        // resurrection. An empty hook is skipped, as calling an empty std::function throws.
        if (Hook) {
            Hook();
        }
    }
    std::function<void()> Hook;

private:
    std::shared_ptr<Journal> m_Journal;
};

// One recorder for different collection interfaces, TSeam being the interface it implements; the
// tag tells their lines apart, as in "car X" against "house X".
template <class TSeam>
class RecordingCollection final : public TSeam {
public:
    RecordingCollection(std::shared_ptr<Journal> journal, std::string tag)
        : m_Journal(std::move(journal)), m_Tag(std::move(tag)) {}
    // A repeated item is logged and stored again; IsCollected answers the same after one entry or
    // several.
    void Collect(std::string_view itemName) override {
        m_Journal->push_back(m_Tag + " " + std::string(itemName));
        Collected.emplace_back(itemName);
    }
    bool IsCollected(std::string_view itemName) const override {
        for (const std::string& name : Collected) {
            if (name == itemName) {
                return true;
            }
        }
        return false;
    }
    // Public, so a test can add a name beforehand: IsCollected then answers true with no line in
    // the journal.
    std::vector<std::string> Collected;

private:
    std::shared_ptr<Journal> m_Journal;
    std::string m_Tag;
};

class RecordingSpins final : public IWinPosSpins {
public:
    explicit RecordingSpins(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    void Add(std::uint32_t spins) override { m_Journal->push_back("spins " + std::to_string(spins)); }

private:
    std::shared_ptr<Journal> m_Journal;
};

class RecordingInterstitials final : public IInterstitialState {
public:
    explicit RecordingInterstitials(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    bool IsInterstitialEnabled() const override { return Enabled; }
    // Adds a line on each call, even when already off, so the journal shows how often it was
    // called.
    void DisableInterstitial() override {
        m_Journal->push_back("interstitials off");
        Enabled = false;
    }
    // Starts enabled; a test can clear it directly to begin with interstitials off and an
    // unchanged journal.
    bool Enabled = true;

private:
    std::shared_ptr<Journal> m_Journal;
};

// What the reward installers reach in the game, made by hand: the real balance, life, welfare,
// boosters and inventory, and recording stand-ins for the currencies' processors, the premium
// items and the features above the rewards. WithSeams(false) leaves those features unbound.
class RewardsLife {
public:
    // The members are already built here, since default member initializers run before the
    // constructor's body. WelfareBooster and IncomeBooster, bound AsSingle without an instance,
    // are left to the container to create.
    explicit RewardsLife(bool withSeams = true) {
        // One object under both types, so a change made through IBalance shows in the Balance
        // member.
        Container.Bind<GameCore::Balance, GameCore::IBalance>().FromInstance(Balance);
        Container.Bind<MetaIntegration::IStarsProcessor>().FromInstance(
            std::make_shared<RecordingStars>(Events));
        Container.Bind<Tickets::ITicketsProcessor>().FromInstance(std::make_shared<RecordingTickets>(Events));
        Container.Bind<GameCore::IPremiumItemsNameProcessor>().FromInstance(
            std::make_shared<RecordingPremiumItems>(Events));
        Container.Bind<GameCore::LifeTime>().FromInstance(LifeTime);
        Container.Bind<GameCore::WelfareGroup>().FromInstance(Welfare);
        Container.Bind<GameBoosters::BoosterManager>().FromInstance(Boosters);
        Container.Bind<GameBoosters::WelfareBooster>().AsSingle();
        Container.Bind<GameBoosters::IncomeBooster>().AsSingle();
        Container.Bind<ProjectUtils::GameState>().FromInstance(State);
        Container.Bind<GameCore::Resurrection>().FromInstance(std::make_shared<GameCore::Resurrection>(
            std::vector<std::shared_ptr<GameCore::IResurrectionHandler>>{Resurrections},
            std::make_shared<ProjectUtils::UpdateDispatcher>()));
        Container.Bind<CoreItems::InventoryLibrary>().FromInstance(Catalogue.Inventory);
        Container.Bind<CoreItems::EducationLibrary>().FromInstance(Catalogue.Education);
        Container.Bind<GameCore::Inventory>().FromInstance(Inventory);
        Container.Bind<GameCore::IExperience>().FromInstance(Experience);
        // With false, Cars, Houses and Interstitials still exist as members, but Container has no
        // binding that leads to them.
        if (withSeams) {
            Container.Bind<ICarsRewardCollection>().FromInstance(Cars);
            Container.Bind<IHousesRewardCollection>().FromInstance(Houses);
            Container.Bind<IWinPosSpins>().FromInstance(std::make_shared<RecordingSpins>(Events));
            Container.Bind<IInterstitialState>().FromInstance(Interstitials);
        }
    }

    // Declared first because members are initialized in declaration order: Resurrections, Cars,
    // Houses and Interstitials copy this pointer in their own initializers and would otherwise
    // read it before it is built.
    std::shared_ptr<Journal> Events = std::make_shared<Journal>();
    std::shared_ptr<RecordingResurrection> Resurrections = std::make_shared<RecordingResurrection>(Events);
    std::shared_ptr<GameCore::Balance> Balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<GameCore::LifeTime> LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<GameCore::WelfareGroup> Welfare = std::make_shared<GameCore::WelfareGroup>();
    // Has to stay above Boosters, whose initializer takes it. The manager gets this same clock, so
    // a test can reach it through here.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000, true);
    std::shared_ptr<GameBoosters::BoosterManager> Boosters =
        std::make_shared<GameBoosters::BoosterManager>(Clock);
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    GameCore::Testing::SmallCatalogue Catalogue;
    std::shared_ptr<GameCore::Inventory> Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::Testing::FakeExperience> Experience =
        std::make_shared<GameCore::Testing::FakeExperience>();
    std::shared_ptr<RecordingCollection<ICarsRewardCollection>> Cars =
        std::make_shared<RecordingCollection<ICarsRewardCollection>>(Events, "car");
    std::shared_ptr<RecordingCollection<IHousesRewardCollection>> Houses =
        std::make_shared<RecordingCollection<IHousesRewardCollection>>(Events, "house");
    std::shared_ptr<RecordingInterstitials> Interstitials = std::make_shared<RecordingInterstitials>(Events);
    // Declared last, so it is destroyed first, before the members release their own hold on the
    // services it was given.
    di::Container Container;
};

}  // namespace RewardSystem::Testing
