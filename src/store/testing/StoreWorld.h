/*
 * Supplies the base services for store tests, with recorders where rewards, resurrections and
 * analytics would go. Rewards, item activations and resurrections are written as text lines to one
 * shared journal, so a test can check their order across kinds as well as their content. Analytics
 * events are kept apart, in the reporter. LibraryOf turns catalogue rows into a library, and
 * BindBase puts that library and the recorders into a container.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/Resurrection.h"
#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/session/IReporter.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/resolvers/StateResolver.h"
#include "store/activation/IActivationHandler.h"
#include "store/catalogue/Library.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsReader.h"
#include "values/CSVTable.h"

namespace StoreItems::Testing {

using Journal = std::vector<std::string>;

// Keeps events in the order they were logged; user properties are ignored.
class RecordingReporter final : public Statistics::IReporter {
public:
    struct Event {
        std::string Name;
        Parameters Values;
        // Lets a test compare whole events, name and parameters together, in one expectation.
        friend bool operator==(const Event&, const Event&) = default;
    };
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        // The name is copied into a string, since the view may not outlive the call.
        Events.push_back({std::string(eventName), parameters});
    }
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<Event> Events;
};

// Writes every granted reward to the journal; bundles part by part through the reward model.
class RecordingConsumer final : public RewardSystem::IRewardConsumer {
public:
    explicit RecordingConsumer(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    // The reward kinds this consumer announces. One recorder stands for all of them, so a kind a
    // test needs in the journal has to be listed here.
    std::vector<std::string_view> GetRewardTypes() const override {
        return {RewardSystem::CoinsReward::KindTag,
                "StarsReward",
                "TicketsReward",
                "BoosterReward",
                "NoAdsReward",
                "ItemReward",
                "LifeTimeReward"};
    }
    void Consume(const RewardSystem::IReward& reward) override {
        // Coins are the one kind recorded with an amount, cut to a whole number: 100 gives "coins
        // 100" and 99.9 gives "coins 99". The others leave only their kind, so a journal line does
        // not tell how much of them was granted.
        if (const auto* coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(reward)) {
            m_Journal->push_back("coins " +
                                 std::to_string(static_cast<long long>(coins->Value().ToDouble())));
        } else {
            m_Journal->push_back("reward " + std::string(reward.Kind()));
        }
    }

private:
    std::shared_ptr<Journal> m_Journal;
};

// The name goes in front of the item's, so several handlers can share a journal and still be told
// apart: a handler named "first" writes "first Small" for the item Small.
class RecordingHandler final : public StoreItemsActivation::IActivationHandler {
public:
    RecordingHandler(std::shared_ptr<Journal> journal, std::string name)
        : m_Journal(std::move(journal)), m_Name(std::move(name)) {}
    void OnActivated(const Item& item) override { m_Journal->push_back(m_Name + " " + item.Name()); }

private:
    std::shared_ptr<Journal> m_Journal;
    std::string m_Name;
};

// Keeps only whether the source was InApp; all other sources give the same line.
class RecordingResurrection final : public GameCore::IResurrectionHandler {
public:
    explicit RecordingResurrection(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}
    void OnResurrection(GameCore::ResurrectionSource source) override {
        m_Journal->push_back(source == GameCore::ResurrectionSource::InApp ? "resurrect InApp"
                                                                           : "resurrect other");
    }

private:
    std::shared_ptr<Journal> m_Journal;
};

// The header is added here, so callers pass data rows alone, with the columns in this order and
// each row ended by a line break.
inline std::shared_ptr<Library> LibraryOf(const std::string& rows) {
    StoreItemsReader reader(RewardColumnReader::Installed(), "app", false);
    reader.Read(ProjectUtils::CSVTable("Name,Section,Reward,StoreID,Price\n" + rows, ','));
    return std::make_shared<Library>(reader.GetItems());
}

// The services the store stands on, with recorders in place of the reward owners and analytics.
inline void BindBase(di::Container& container, const std::shared_ptr<Library>& library,
                     const std::shared_ptr<Journal>& journal) {
    container.Bind<Library>().FromInstance(library);
    container.Bind<ProjectUtils::UpdateDispatcher>().AsSingle();
    container.Bind<ProjectUtils::GameState>().AsSingle();
    // Bound under its own type as well as the interface, so a test can resolve the recorder and
    // read the events that other code logged through IReporter.
    container.Bind<RecordingReporter, Statistics::IReporter>().To<RecordingReporter>().AsCached();
    // The journal's recorder is the only consumer, so no reward changes a real balance.
    container.Bind<RewardSystem::RewardConsumer>().FromInstance(
        std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{
                std::make_shared<RecordingConsumer>(journal)}));
    // The resolver gets an empty list: no reward kind has a state of its own in these tests.
    container.Bind<RewardSystem::StateResolver>().FromInstance(std::make_shared<RewardSystem::StateResolver>(
        std::vector<std::shared_ptr<RewardSystem::IStateResolver>>{}));
    container.Bind<GameCore::IResurrectionHandler>().FromInstance(
        std::make_shared<RecordingResurrection>(journal));
    container.Bind<GameCore::Resurrection>().AsSingle();
}

}  // namespace StoreItems::Testing
