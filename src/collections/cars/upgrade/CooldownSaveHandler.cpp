/*
 * Turns the running upgrade and the built ones into a CooldownState record and back. GetState
 * gathers the record from the cooldown and the resolver, and SetState writes it back to both. When
 * the record lists no built upgrades, SetState reads the cars' statuses, so those must be loaded
 * first.
 */
#include "collections/cars/upgrade/CooldownSaveHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "collections/cars/upgrade/StoredPeriod.h"
#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace GameCollection {

namespace {

using platform::TimeSpan;

// Before the first stamp (the one of a cooldown never started) or after the last, a stamp is damage.
ProjectUtils::ServerDateTime FromTimeStamp(std::int64_t stamp) {
    // Ties the stamp written for a timer not started to the earliest one a load accepts, so that
    // it is not taken for damage.
    static_assert(CooldownState::NotStartedTimeStamp == ProjectUtils::EarliestStoredTimeStamp);
    return ProjectUtils::StoredServerTime(stamp);
}

}  // namespace

CooldownSaveHandler::CooldownSaveHandler(std::shared_ptr<CarCooldown> cooldown,
                                         std::shared_ptr<CarsUpgradeResolver> resolver,
                                         std::shared_ptr<const CarsCollection> collection)
    : m_Cooldown(std::move(cooldown)), m_Resolver(std::move(resolver)), m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

std::string_view CooldownSaveHandler::StateName(CarCooldownState state) {
    return state == CarCooldownState::Active ? "Active" : "Idle";
}

CarCooldownState CooldownSaveHandler::StateFromName(std::string_view name) {
    // Anything but the exact text "Active" gives Idle, so "Paused" loads as Idle.
    return name == StateName(CarCooldownState::Active) ? CarCooldownState::Active : CarCooldownState::Idle;
}

CooldownState CooldownSaveHandler::GetState() const {
    CooldownState state;
    state.UpgradedCars = m_Resolver->UpgradedCars();
    state.State = std::string(StateName(m_Cooldown->State()));
    // Floor rounds to the earlier second on both sides of the epoch: -0.5 gives -1, where a plain
    // cast would give 0.
    state.StartTimeStamp =
        m_Cooldown->IsStarted()
            ? std::chrono::floor<std::chrono::seconds>(m_Cooldown->GetStartTime().time_since_epoch()).count()
            : CooldownState::NotStartedTimeStamp;
    state.Period = std::chrono::duration<double>(m_Cooldown->Period()).count();
    if (!m_Resolver->GetUpgradingItemName().empty()) {
        state.CurrentCarName = m_Resolver->GetUpgradingItemName();
    }
    return state;
}

void CooldownSaveHandler::SetState(const std::optional<CooldownState>& record) {
    // A missing record loads as a default one, which is idle with a zero period and no running
    // car.
    const CooldownState state = record.value_or(CooldownState());
    m_Cooldown->Reset(StateFromName(state.State));
    // Restored as started even when Idle, as the record has it.
    m_Cooldown->Reset(FromTimeStamp(state.StartTimeStamp), StoredPeriod(state.Period));
    std::vector<std::string> upgraded = state.UpgradedCars;
    if (upgraded.empty()) {
        for (const ItemPtr& item : m_Collection->Get3DCollection()) {
            // Sold cars are left out, since only a collected status counts here.
            if (item->IsCollected() && !item->Name().empty()) {
                upgraded.push_back(item->Name());
            }
        }
    }
    m_Resolver->Reset(upgraded, state.CurrentCarName.value_or(std::string()));
}

void CooldownSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Resolver->Reset({}, std::string());
    m_Cooldown->SetPeriod(TimeSpan::zero());
    // Stop comes last because it raises StopEvent: its listeners then find the resolver and the
    // period already cleared.
    m_Cooldown->Stop();
}

}  // namespace GameCollection
