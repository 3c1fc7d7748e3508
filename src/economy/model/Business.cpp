/*
 * Runs one business from locked through its countdown to bought, then its upgrades, managers and
 * income runs. The lasting facts live in the shared BusinessData, while the status is worked out
 * anew by Activate and the level's numbers are rebuilt by Restore. Activate either settles the
 * status at once or leads into a countdown, first waiting for the server clock if it has no time
 * yet. Once bought, AddDay moves a run forward and Collect pays it. The actions check the status
 * first and do nothing when it does not fit.
 */
#include "economy/model/Business.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "economy/save/TimeTexts.h"
#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "frame/save/SaveChecks.h"
#include "util/time/cooldown/CooldownUpdater.h"

namespace BusinessSystem {

using platform::TimeSpan;
using ServerCooldown::DateTime;

namespace {

// The counter is shared so that the wait can still read it after the business is gone. It is
// compared before the business is used: the destructor raises it, so a late wait ends without
// touching the raw pointer. A newer wait raises it too, which ends the older one.
engine::Routine WaitForClock(Business* business, std::shared_ptr<std::uint64_t> run, std::uint64_t id,
                             std::shared_ptr<ServerCooldown::IServerTime> clock, std::function<void()> then) {
    constexpr float Delay = std::chrono::duration<float>(Business::ServerTimeWait).count();
    while (*run == id && !clock->IsAvailable()) {
        co_yield engine::WaitForSecondsRealtime{Delay};
    }
    // The business may have been bought for free, unlocked or rebuilt meanwhile.
    if (*run == id && business->Status() == BusinessStatus::NoInternet) {
        then();
    }
}

}  // namespace

Business::Business(BusinessInfo info, BusinessBalance balance)
    : m_Info(std::move(info)), m_Balance(std::move(balance)) {
    Restore();
}

void Business::Restore() {
    BusinessData& data = *m_Info.Data;
    // "UpgradeNumber" counts the upgrades after the purchase, one level below the level.
    const std::uint32_t saved = data.UpgradeNumber;
    // A bought business with UpgradeNumber 0 is at level 1, with 4 at level 5. The largest value
    // stays as it is, since adding one would wrap to 0.
    const std::uint32_t level = saved == std::numeric_limits<std::uint32_t>::max() ? saved : saved + 1;
    // A business not yet bought keeps its balance at level 0; passing the level through skips the
    // correction below.
    const std::uint32_t reached = data.IsBought ? m_Info.Economy->RaiseToLevel(m_Balance, level) : level;
    if (reached != level) {
        engine::Log::Warning("The business " + data.Key + " was saved at level " + std::to_string(level) +
                             ", past the last its prices reach; it stands at level " +
                             std::to_string(reached));
        data.UpgradeNumber = reached - 1;
    }
    // A run pays what the level paid when it started, never more than the level pays now.
    const double held = SaveSystem::HoldAmount(data.CollectingIncome, 0.0, m_Balance.Income());
    if (held != data.CollectingIncome) {
        engine::Log::Warning("The business " + data.Key + " held a run of income its level does not pay; " +
                             "it is held to the level's income");
        data.CollectingIncome = held;
    }
    // With a run of 3 days, a saved 9 becomes 3 and pays on the next day. It also keeps a huge
    // saved count from wrapping to 0 when AddDay adds one.
    data.NumberOfDay = std::min(data.NumberOfDay, m_Balance.IncomeCooldownInGameDays());
}

Business::~Business() {
    // The cooldown's callbacks hold this object, so they go first; raising the counter then makes
    // any wait for the clock out of date.
    Clean();
    ++*m_WaitRun;
    if (m_Info.Worker) {
        m_Info.Worker->Stop(m_Wait);
    }
}

DateTime Business::UnlockedTime() const {
    const std::optional<DateTime> time = TimeTexts::ParseDateTime(m_Info.Data->UnlockedTime);
    const std::optional<DateTime> unset = TimeTexts::ParseDateTime(BusinessData::DefaultTime);
    // DateTime{} means not set. Unreadable text and the default text both give it, so callers need
    // a single test.
    return !time || time == unset ? DateTime{} : *time;
}

void Business::SetUnlockedTime(DateTime value) {
    m_Info.Data->UnlockedTime = TimeTexts::FormatDateTime(value);
}

TimeSpan Business::TimeReduced() const {
    // Never more than the whole countdown: what lies beyond it shortens nothing, and would take
    // the countdown's end before the clock's range.
    const std::optional<TimeSpan> reduced = TimeTexts::ParseTimeSpan(m_Info.Data->TimeReduced);
    return reduced && *reduced > TimeSpan::zero() ? std::min(*reduced, m_Balance.UnlockCooldown())
                                                  : TimeSpan::zero();
}

void Business::SetStatus(BusinessStatus status) {
    // Stored before the notices, so a listener that asks for the status gets the new one.
    m_Status = status;
    m_OnStatusChange.Raise(status);
    m_OnUpdateData.Raise();
}

// The order of the cases matters: a bought business skips the countdown, and one without a
// countdown unlocks even when the clock is unavailable. The clock is asked for only when a
// countdown is really needed.
void Business::Activate(bool isActive) {
    if (!isActive) {
        SetStatus(BusinessStatus::Locked);
        return;
    }
    if (m_Info.Data->IsBought) {
        SetStatus(BusinessStatus::Bought);
        m_OnUpdateIncome.Raise();
        return;
    }
    if (m_Balance.UnlockCooldown() <= TimeSpan::zero()) {
        SetStatus(BusinessStatus::Unlocked);
        return;
    }
    if (m_Info.ServerTime->IsAvailable()) {
        // The start is set once and then kept in the data, so a later activation continues the
        // same countdown, and time spent away counts towards it.
        if (UnlockedTime() == DateTime{}) {
            SetUnlockedTime(m_Info.ServerTime->GetCurrentDateTime());
        }
        CheckCountdown();
        return;
    }
    SetStatus(BusinessStatus::NoInternet);
    WaitForServerTime();
}

void Business::WaitForServerTime() {
    if (!m_Info.Worker) {
        return;
    }
    // The new number outdates any wait started before.
    const std::uint64_t id = ++*m_WaitRun;
    m_Wait = m_Info.Worker->Start(WaitForClock(this, m_WaitRun, id, m_Info.ServerTime, [this] {
        if (UnlockedTime() == DateTime{}) {
            SetUnlockedTime(m_Info.ServerTime->GetCurrentDateTime());
        }
        CheckCountdown();
    }));
}

void Business::CheckCountdown() {
    const DateTime start =
        UnlockedTime() == DateTime{} ? m_Info.ServerTime->GetCurrentDateTime() : UnlockedTime();
    const TimeSpan duration = m_Balance.UnlockCooldown() - TimeReduced();
    // The end itself counts as over. A countdown of 60 minutes shortened by 20 and started at
    // 12:00 still runs at 12:39 and is unlocked at 12:40.
    if (m_Info.ServerTime->GetCurrentDateTime() < start + duration) {
        StartCountdown(start, duration);
    } else {
        SetStatus(BusinessStatus::Unlocked);
    }
}

void Business::StartCountdown(DateTime start, TimeSpan duration) {
    // An earlier cooldown is taken down first, so its callbacks cannot unlock the business while
    // the new one runs.
    Clean();
    SetStatus(BusinessStatus::InColdown);
    // Without a worker nothing ticks, but the status and GetCooldownLeft still describe the
    // countdown.
    if (!m_Info.Worker) {
        return;
    }
    m_Cooldown = std::make_unique<ServerCooldown::RealtimeCooldown>(m_Info.ServerTime, m_Info.Worker);
    m_Cooldown->OnTick().Add(
        [this](TimeSpan left, double) { m_OnCooldownTick.Raise(TimeTexts::FormatWholeSeconds(left)); });
    m_Cooldown->OnDisconnected().Add([this] { m_OnCooldownDiconnected.Raise(); });
    m_Cooldown->OnComplete().Add([this] {
        // Kept until the next clean: it is still delivering this notice.
        m_Cooldown->OnTick().Clear();
        m_Cooldown->OnDisconnected().Clear();
        SetStatus(BusinessStatus::Unlocked);
    });
    m_Cooldown->Start(ServerCooldown::CooldownInfo{start, duration, 0.0});
}

TimeSpan Business::GetCooldownLeft() const {
    if (m_Status != BusinessStatus::InColdown && m_Status != BusinessStatus::NoInternet) {
        return TimeSpan::zero();
    }
    const TimeSpan duration = m_Balance.UnlockCooldown() - TimeReduced();
    // Without a clock or a start no time can have passed, so the whole shortened countdown is
    // left: 60 minutes less 20 gives 40.
    if (!m_Info.ServerTime->IsAvailable() || UnlockedTime() == DateTime{}) {
        return duration > TimeSpan::zero() ? duration : TimeSpan::zero();
    }
    const TimeSpan left = UnlockedTime() + duration - m_Info.ServerTime->GetCurrentDateTime();
    return left > TimeSpan::zero() ? left : TimeSpan::zero();
}

void Business::TryToShowAd(TimeSpan timeReduced) {
    if (m_Status == BusinessStatus::InColdown) {
        // Adds to what earlier ads have saved: 10 minutes and then 30 store 40. The stored value
        // serves the next activation, while the running cooldown has to be shortened separately.
        m_Info.Data->TimeReduced = TimeTexts::FormatTimeSpan(TimeReduced() + timeReduced);
        if (m_Cooldown) {
            m_Cooldown->ReduceTime(timeReduced);
        }
        m_OnUpdateData.Raise();
    } else if (m_Status == BusinessStatus::NoInternet) {
        // Paid for all the same: kept, so the countdown starts that much shorter.
        m_Info.Data->TimeReduced = TimeTexts::FormatTimeSpan(TimeReduced() + timeReduced);
        m_OnUpdateData.Raise();
    }
}

void Business::TryToFinishCooldown() {
    if (m_Status == BusinessStatus::InColdown) {
        Clean();
        SetStatus(BusinessStatus::Unlocked);
    }
}

// Unlike TryToFinishCooldown this also opens a locked business and one waiting for the clock. That
// wait may go on, but it finds the status changed and does nothing.
void Business::Unlock() {
    if (m_Status == BusinessStatus::Locked || m_Status == BusinessStatus::InColdown ||
        m_Status == BusinessStatus::NoInternet) {
        Clean();
        SetStatus(BusinessStatus::Unlocked);
    }
}

void Business::Clean() {
    if (!m_Cooldown) {
        return;
    }
    // Cleared before the stop, so that nothing raised while stopping reaches the business.
    m_Cooldown->OnTick().Clear();
    m_Cooldown->OnDisconnected().Clear();
    m_Cooldown->OnComplete().Clear();
    m_Cooldown->Stop();
    m_Cooldown.reset();
}

bool Business::IsEnoughCurrency(double amount) const {
    // An exact amount is enough. An infinite price, as at the end of a curve, fails for every
    // finite balance.
    return amount <= m_Info.CurrencyController->GetValue();
}

bool Business::CouldBuyBusiness() const {
    return m_Status == BusinessStatus::Unlocked && IsEnoughCurrency(m_Balance.NextLevelCost());
}

bool Business::CouldSpeedUpAndBuyBusiness() const {
    return (m_Status == BusinessStatus::InColdown || m_Status == BusinessStatus::NoInternet) &&
           IsEnoughCurrency(m_Balance.NextLevelCost());
}

void Business::TryToBuyBusiness() {
    if (!CouldBuyBusiness()) {
        return;
    }
    m_Info.Data->IsBought = true;
    // Paid before the level goes up, because the step replaces the price: with a first cost of
    // 1000 and a first upgrade of 1500, paying afterwards would take 1500.
    m_Info.CurrencyController->Consume(m_Balance.NextLevelCost());
    Balance::AddOneUpgradeFor(m_Balance);
    // The first run starts with the purchase, at the income of level 1; before the step the income
    // was still 0.
    m_Info.Data->CollectingIncome = m_Balance.Income();
    SetStatus(BusinessStatus::Bought);
    m_OnComplete.Raise();
    m_Info.OnBusinessBought();
    m_OnUpdateIncome.Raise();
}

void Business::BuyBusinessForFree() {
    if (m_Status == BusinessStatus::Bought) {
        return;
    }
    // Works from any status but bought, so a countdown may still be running and must not unlock
    // the business later.
    Clean();
    m_Info.Data->IsBought = true;
    Balance::AddOneUpgradeFor(m_Balance);
    SetStatus(BusinessStatus::Bought);
    m_OnComplete.Raise();
    m_Info.OnBusinessBought();
    m_OnUpdateIncome.Raise();
}

void Business::TryToUpgrade() {
    if (m_Status != BusinessStatus::Bought || !IsEnoughCurrency(m_Balance.NextLevelCost())) {
        return;
    }
    // As with the purchase, the price must be taken before the step changes it.
    m_Info.CurrencyController->Consume(m_Balance.NextLevelCost());
    UpgradeStep(false);
}

void Business::TryToFreeUpgrade() {
    if (m_Status == BusinessStatus::Bought) {
        UpgradeStep(true);
    }
}

void Business::UpgradeStep(bool isFree) {
    // The level before the step equals the upgrades after it: going from level 1 to 2 stores 1. A
    // run in progress keeps its old income, as CollectingIncome is not touched.
    m_Info.Data->UpgradeNumber = m_Balance.Level();
    Balance::AddOneUpgradeFor(m_Balance);
    m_Info.OnBusinessUpgraded(isFree);
    m_OnUpdateData.Raise();
    m_OnUpdateIncome.Raise();
}

void Business::TryToHireManager() {
    if (m_Status != BusinessStatus::Bought || !IsEnoughCurrency(m_Balance.ManagerCost())) {
        return;
    }
    m_Info.Data->HasManager = true;
    // The manager's price does not depend on a level step, but it was checked against the balance
    // above, with no coins moved in between.
    m_Info.CurrencyController->Consume(m_Balance.ManagerCost());
    m_Info.OnManagerBought();
    m_OnUpdateData.Raise();
}

void Business::TryToHireMegaManager() {
    if (m_Status != BusinessStatus::Bought) {
        return;
    }
    // No coins are taken here, unlike for a manager.
    m_Info.Data->HasMegaManager = true;
    m_Info.OnMegaManagerBought();
    m_OnUpdateData.Raise();
}

void Business::TryToAutoCollect() {
    if (m_Status != BusinessStatus::Bought) {
        return;
    }
    // Changes no data of this business; it only passes the event on.
    m_Info.OnAutoCollectBought();
    m_OnUpdateData.Raise();
}

void Business::AddDay() {
    if (m_Status != BusinessStatus::Bought) {
        return;
    }
    BusinessData& data = *m_Info.Data;
    // An idle business that collects by itself starts its run and counts this same day, so a run
    // of one day pays on every call.
    if (IsAutoCollecting() && data.CollectingIncome <= 0.0) {
        data.CollectingIncome = m_Balance.Income();
    }
    if (data.CollectingIncome > 0.0) {
        ++data.NumberOfDay;
        // With a run of 3 days the first two calls only count and the third pays, after which the
        // run is over.
        if (data.NumberOfDay >= m_Balance.IncomeCooldownInGameDays()) {
            Collect();
        }
    }
    m_OnUpdateIncome.Raise();
}

void Business::Collect() {
    BusinessData& data = *m_Info.Data;
    const double multiplier = m_Info.BusinessBooster ? m_Info.BusinessBooster->GetBoosterMultiplier() : 1.0;
    // The booster is read when the run pays, not when it starts. The amount is taken before the
    // field is cleared, and both fields are cleared before the coins are added, so whoever reacts
    // to the coins sees the run ended.
    const double amount = data.CollectingIncome * multiplier;
    data.CollectingIncome = 0.0;
    data.NumberOfDay = 0;
    m_Info.CurrencyController->AddCurrency(amount);
    m_OnUpdateData.Raise();
}

void Business::StartCollecting() {
    if (m_Status != BusinessStatus::Bought) {
        return;
    }
    // Starting during a run begins it again: the days counted so far are lost and the income is
    // that of the present level.
    m_Info.Data->NumberOfDay = 0;
    m_Info.Data->CollectingIncome = m_Balance.Income();
    m_OnUpdateIncome.Raise();
}

void Business::StopCollecting() {
    if (m_Status != BusinessStatus::Bought) {
        return;
    }
    // The run is dropped without pay.
    m_Info.Data->NumberOfDay = 0;
    m_Info.Data->CollectingIncome = 0.0;
    m_OnUpdateIncome.Raise();
}

bool Business::IsAvailableToStartCollecting() const {
    // An income above zero is the mark of a run in progress, the same test that AddDay uses.
    return m_Status == BusinessStatus::Bought && !HasManager() && !HasMegaManager() &&
           m_Info.Data->CollectingIncome <= 0.0;
}

}  // namespace BusinessSystem
