#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/items/ICategoryItemsProcessor.h"
#include "currencies/stars/IStarsObserver.h"
#include "economy/bank/IBankHandler.h"
#include "economy/model/IBusinessHandler.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "tutorial/goals/GoalTasks.h"

namespace GoalsSystem {

// Counts the jobs the catalogue names, each on its own event, as they are taken.
class CoreItemsEventsReporter final : public GameCore::ICategoryItemsProcessor {
public:
    const std::string& Category() const override;
    // A later event for the same item replaces the earlier one.
    void AddEvent(EventPtr event);

    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::map<std::string, EventPtr, std::less<>> m_Events;
};

// Base of the reporters that tell one event once per call.
class EventReporter {
public:
    explicit EventReporter(EventPtr event);

protected:
    void Report(std::uint32_t count = 1) const { m_Event->Report(count); }

private:
    EventPtr m_Event;
};

class BusinessEventReporter : public EventReporter, public BusinessSystem::IBusinessHandler {
public:
    using EventReporter::EventReporter;
    void OnBusinessBought(const std::string&) override {}
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}
};

// Any upgrade of any business, free or paid.
class UpgradeAnyBusinessEventReporter final : public BusinessEventReporter {
public:
    using BusinessEventReporter::BusinessEventReporter;
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override { Report(); }
};

// A manager hired; a mega manager or the auto-collect is not one.
class BuyAnyBusinessManagerEventReporter final : public BusinessEventReporter {
public:
    using BusinessEventReporter::BusinessEventReporter;
    void OnManagerBought(const std::string&) override { Report(); }
};

class SlotsSpinEventReporter final : public EventReporter, public SlotsIntegration::ISlotsHandler {
public:
    using EventReporter::EventReporter;
    void OnBet(ProjectUtils::BigNumber) override { Report(); }
    void OnReward(bool, const SlotsView::RewardPtr&) override {}
};

// A big win of the slot machine; no goal counts it, so nothing binds it.
class BigWinEventReporter final : public EventReporter, public SlotsIntegration::ISlotsHandler {
public:
    using EventReporter::EventReporter;
    void OnBet(ProjectUtils::BigNumber) override {}
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) override;
};

class BankEventReporter final : public EventReporter, public BankSystem::IBankHandler {
public:
    using EventReporter::EventReporter;
    void OnOpened(const BankSystem::Deposit&) override { Report(); }
    void OnClosed(const BankSystem::Deposit&) override {}
};

// Adds the stars earned; no goal counts them, so nothing binds it.
class StarsCollectedEventReporter final : public EventReporter, public MetaIntegration::IStarsObserver {
public:
    using EventReporter::EventReporter;
    void OnStars(std::string_view, std::uint32_t value) override { Report(value); }
};

}  // namespace GoalsSystem
