/*
 * Builds a complete business chain for tests without the game around it. Chain reads configs from
 * CSV text or takes them ready-made, then joins a real manager, dispatcher and balance to a fake
 * currency, booster and server clock. A test calls Load first, then acts through At and moves time
 * with Seconds or Days. Results can be read from the fakes' public fields and from the lines of
 * the recording handler, which the manager reaches through the dispatcher.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/catalogue/BusinessReader.h"
#include "economy/model/Balance.h"
#include "economy/model/BusinessDispatcher.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/IBusinessHandler.h"
#include "economy/model/ICurrencyController.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "frame/Worker.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "values/CSVTable.h"

namespace BusinessSystem::testing {

// Rows must follow this order of nine columns. The closing newline is needed because Table appends
// the rows directly.
inline const std::string Header =
    "Name,FirstLevelCost,FirstLevelIncome,FirstUpgradeCost,FirstUpgradeIncomeGrowth,ManagerCost,"
    "UnlockCooldown,"
    "IncomeCooldown,UpgradedCarRequirement\n";

inline std::shared_ptr<const ProjectUtils::CSVTable> Table(const std::string& rows) {
    return std::make_shared<ProjectUtils::CSVTable>(Header + rows, ',');
}

// The worked example of the level curve.
inline const std::string ExampleRow = "business_1,1000,10,1500,5,3000,00:00:00,5,\n";

class FakeCurrency final : public ICurrencyController {
public:
    double GetValue() const override { return Coins; }
    // An amount that is not positive or exceeds the coins is ignored without a sign: with 100
    // coins, Consume(150) leaves 100 and Consume(100) leaves 0.
    void Consume(double value) override {
        if (value > 0 && value <= Coins) {
            Coins -= value;
        }
    }
    // Added lists only positive amounts, in order. Coins that a test sets directly do not appear
    // there.
    void AddCurrency(double value) override {
        if (value > 0) {
            Coins += value;
            Added.push_back(value);
        }
    }

    double Coins = 0.0;
    std::vector<double> Added;
};

// The defaults change nothing: income times 1 and no auto-collect. The fields are read at each
// call, so a test can switch a booster in the middle of a run.
class FakeBooster final : public IBusinessBooster {
public:
    double GetBoosterMultiplier() const override { return Multiplier; }
    bool HasAutoCollectBooster() const override { return AutoCollect; }
    bool HasUnlimitedAutoCollectBooster() const override { return Unlimited; }
    std::uint32_t GetTicketsReward() const override { return 0; }

    double Multiplier = 1.0;
    bool AutoCollect = false;
    // Unlimited is also active: set both.
    bool Unlimited = false;
};

// Writes every event as a line.
class RecordingHandler final : public IBusinessHandler {
public:
    void OnBusinessBought(const std::string& name) override { Lines.push_back("bought " + name); }
    // A free upgrade of business_1 with level 3 becomes "upgraded business_1 3 free"; a paid one
    // lacks the last word.
    void OnBusinessUpgraded(const std::string& name, std::uint32_t level, bool isFree) override {
        Lines.push_back("upgraded " + name + " " + std::to_string(level) + (isFree ? " free" : ""));
    }
    void OnManagerBought(const std::string& name) override { Lines.push_back("manager " + name); }
    void OnMegaManagerBought(const std::string& name) override { Lines.push_back("mega " + name); }
    void OnAutoCollectBought() override { Lines.push_back("autocollect"); }

    std::vector<std::string> Lines;
};

// 2024-03-01 12:00:00
inline const ServerCooldown::DateTime Noon = ServerCooldown::DateTime(std::chrono::seconds(1'709'294'400));

// A chain on a table, a driven server clock and a frame loop for the countdowns.
struct Chain {
    explicit Chain(const std::string& rows, bool clockAvailable = true)
        : Chain(BusinessReader(Table(rows)).Read(), clockAvailable) {}

    explicit Chain(std::vector<BusinessConfig> configs, bool clockAvailable = true)
        : Clock(std::make_shared<ServerCooldown::testing::FakeServerTime>(Noon, clockAvailable)) {
        // The scene is loaded before the worker is created, so the worker starts on an engine that
        // already has a scene.
        Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        Engine.GetScenes().Load("Game");
        Worker = ProjectUtils::Worker::Create(Engine);
        Economy = std::make_shared<Balance>(std::move(configs));
        // Registered before any handler a test adds to the dispatcher later.
        Dispatcher->AddHandler(Handler);
        // Built last because it takes the clock, booster, currency, dispatcher, economy and
        // worker, which must all be set by now.
        Manager = std::make_shared<BusinessManager>(
            BusinessManagerInfo{Clock, Booster, Currency, Dispatcher, Economy, Worker});
    }

    // The constructor does not load, so call this before At. Without an argument it loads default
    // data, which the tests also use to begin a new life.
    void Load(BusinessSystemData data = {}) {
        Manager->Load(std::make_shared<BusinessSystemData>(std::move(data)));
    }
    Business& At(std::size_t index) const { return *Manager->Businesses().at(index); }

    // Real seconds on both clocks.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            Clock->Advance(std::chrono::seconds(1));
            Engine.Tick(1.0f);
        }
    }

    // Adds days through the manager alone; the server clock and the frames stay where they are.
    void Days(int count) {
        for (int i = 0; i < count; ++i) {
            Manager->AddDay();
        }
    }

    // Declared first, so it is destroyed last, after the chain has released its worker and
    // manager.
    engine::Engine Engine;
    std::shared_ptr<ProjectUtils::Worker> Worker;
    std::shared_ptr<ServerCooldown::testing::FakeServerTime> Clock;
    std::shared_ptr<FakeCurrency> Currency = std::make_shared<FakeCurrency>();
    std::shared_ptr<FakeBooster> Booster = std::make_shared<FakeBooster>();
    std::shared_ptr<BusinessDispatcher> Dispatcher = std::make_shared<BusinessDispatcher>();
    std::shared_ptr<RecordingHandler> Handler = std::make_shared<RecordingHandler>();
    std::shared_ptr<Balance> Economy;
    std::shared_ptr<BusinessManager> Manager;
};

}  // namespace BusinessSystem::testing
