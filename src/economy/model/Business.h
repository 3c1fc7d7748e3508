#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/model/BusinessBalance.h"
#include "economy/model/BusinessInfo.h"
#include "economy/model/BusinessStatus.h"
#include "engine/routine/Routine.h"
#include "util/time/cooldown/Notice.h"
#include "util/time/cooldown/RealtimeCooldown.h"

namespace BusinessSystem {

// One business of the chain at run time: its status, level, production run and managers.
class Business {
public:
    static constexpr std::chrono::milliseconds ServerTimeWait{2000};

    Business(BusinessInfo info, BusinessBalance balance);
    ~Business();
    Business(const Business&) = delete;
    Business& operator=(const Business&) = delete;

    const std::string& Key() const { return m_Info.Data->Key; }
    const std::string& Name() const { return Key(); }
    BusinessStatus Status() const { return m_Status; }
    const BusinessData& Data() const { return *m_Info.Data; }
    bool IsCompleted() const { return m_Info.Data->IsBought; }
    bool HasManager() const { return m_Info.Data->HasManager; }
    bool HasMegaManager() const { return m_Info.Data->HasMegaManager; }
    // Asked for every business on every day.
    bool IsAutoCollecting() const {
        return HasManager() || HasMegaManager() ||
               (m_Info.BusinessBooster && m_Info.BusinessBooster->HasAutoCollectBooster());
    }
    bool IsUpgraded() const { return m_Info.Data->UpgradeNumber != 0; }

    double GetBuyCost() const { return m_Balance.NextLevelCost(); }
    double GetUpgradeCost() const { return m_Balance.NextLevelCost(); }
    double GetManagerCost() const { return m_Balance.ManagerCost(); }
    std::uint32_t GetIncomePeriods() const { return m_Balance.IncomeCooldownInGameDays(); }
    const BusinessBalance& GetBalance() const { return m_Balance; }
    // Expires when the business is gone, so a screen that links to it can tell.
    std::weak_ptr<const void> GetLifetime() const { return m_Lifetime; }

    // Activation and the countdown.
    void Activate(bool isActive);
    void TryToShowAd(platform::TimeSpan timeReduced);
    void TryToFinishCooldown();
    void Unlock();
    void Clean();
    // The countdown's time really left: zero unless it runs or waits for the clock.
    platform::TimeSpan GetCooldownLeft() const;

    // Buying and upgrading.
    bool CouldBuyBusiness() const;
    bool CouldSpeedUpAndBuyBusiness() const;
    bool IsEnoughCurrency(double amount) const;
    void TryToBuyBusiness();
    void BuyBusinessForFree();
    void TryToUpgrade();
    void TryToFreeUpgrade();

    // Managers.
    void TryToHireManager();
    void TryToHireMegaManager();
    void TryToAutoCollect();

    // Production runs.
    void AddDay();
    void StartCollecting();
    void StopCollecting();
    bool IsAvailableToStartCollecting() const;

    ServerCooldown::Notice<>& OnComplete() { return m_OnComplete; }
    ServerCooldown::Notice<>& OnUpdateData() { return m_OnUpdateData; }
    ServerCooldown::Notice<>& OnUpdateIncome() { return m_OnUpdateIncome; }
    ServerCooldown::Notice<std::string>& OnCooldownTick() { return m_OnCooldownTick; }
    ServerCooldown::Notice<>& OnCooldownDiconnected() { return m_OnCooldownDiconnected; }
    ServerCooldown::Notice<BusinessStatus>& OnStatusChange() { return m_OnStatusChange; }

private:
    // The level of a bought business from its data, and a run and its days held to what the level
    // gives: nothing before the purchase.
    void Restore();
    void SetStatus(BusinessStatus status);
    void CheckCountdown();
    void StartCountdown(ServerCooldown::DateTime start, platform::TimeSpan duration);
    void WaitForServerTime();
    void Collect();
    void UpgradeStep(bool isFree);
    ServerCooldown::DateTime UnlockedTime() const;
    platform::TimeSpan TimeReduced() const;
    void SetUnlockedTime(ServerCooldown::DateTime value);

    BusinessInfo m_Info;
    BusinessBalance m_Balance;
    BusinessStatus m_Status = BusinessStatus::Locked;
    std::unique_ptr<ServerCooldown::RealtimeCooldown> m_Cooldown;
    engine::RoutineHandle m_Wait;
    // Shared with the wait, which ends without effect once the business is gone or has moved on.
    std::shared_ptr<std::uint64_t> m_WaitRun = std::make_shared<std::uint64_t>(0);
    std::shared_ptr<const int> m_Lifetime = std::make_shared<const int>(0);

    ServerCooldown::Notice<> m_OnComplete;
    ServerCooldown::Notice<> m_OnUpdateData;
    ServerCooldown::Notice<> m_OnUpdateIncome;
    ServerCooldown::Notice<std::string> m_OnCooldownTick;
    ServerCooldown::Notice<> m_OnCooldownDiconnected;
    ServerCooldown::Notice<BusinessStatus> m_OnStatusChange;
};

}  // namespace BusinessSystem
