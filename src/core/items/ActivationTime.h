#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/items/ActivationTimeRecord.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "frame/save/RecordHandler.h"
#include "values/BigNumber.h"

namespace GameCore {

// The game date on which each held item was taken: the start of its payments.
class ActivationTime {
public:
    explicit ActivationTime(std::shared_ptr<const ICurrentDate> calendar);

    // Today, replacing an earlier date.
    void AddActivationTime(std::string_view itemName);
    void RemoveActivationTime(std::string_view itemName);
    // MinGameDate when the name has none.
    GameDate GetActivationTime(std::string_view itemName) const;
    void SetActivationTime(std::string_view itemName, GameDate time);
    void Clear() { m_Times.clear(); }

private:
    std::shared_ptr<const ICurrentDate> m_Calendar;
    std::map<std::string, GameDate, std::less<>> m_Times;
};

struct DeactivatedItemInfo {
    GameDate ActivationTime = MinGameDate;
    GameDate DeactivationTime = MinGameDate;
    std::string Category;
    ProjectUtils::BigNumber MonthlyCost;
};

// Per category, the items dropped (or, for transport, superseded) since the last settlement,
// so the month an item is replaced in pays for the old item's days too.
class PrevPaymentInfo {
public:
    explicit PrevPaymentInfo(std::shared_ptr<const ICurrentDate> calendar);

    // Appends {activation date, today, category, monthly cost or 0}.
    void AddDeactivatedItem(const IItem& item, GameDate activationTime);
    // Empty for a category without entries.
    const std::vector<DeactivatedItemInfo>& GetItemInfo(std::string_view category) const;
    void SetItemInfo(const std::string& category, ProjectUtils::BigNumber cost, GameDate activationTime,
                     GameDate deactivationTime);
    void Remove(std::string_view category);
    void Clear() { m_Items.clear(); }

private:
    std::shared_ptr<const ICurrentDate> m_Calendar;
    std::map<std::string, std::vector<DeactivatedItemInfo>, std::less<>> m_Items;
};

// The activation-time step of the chains. Restore records nothing: the dates come from the save.
class ActivationTimeItemsProcessor final : public IItemsProcessor {
public:
    ActivationTimeItemsProcessor(std::shared_ptr<ActivationTime> activationTime,
                                 std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                                 std::shared_ptr<const Inventory> inventory);

    // For a transport, the one held before the new one in inventory order stops paying today
    // (transport pays for a single item) although it stays held.
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<ActivationTime> m_ActivationTime;
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
    std::shared_ptr<const Inventory> m_Inventory;
};

// What the items of a payment's category that stopped in the settled month still owe.
class PrevPaymentCalculator {
public:
    PrevPaymentCalculator(std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                          std::shared_ptr<const IItemsFactory> itemsFactory);

    // Zero unless the payment (item `name`, started `sinceDate`) started in currentDate's month;
    // otherwise the pro-rata cost of the category's entries that stopped in that month, and the
    // category's entries are discarded.
    ProjectUtils::BigNumber GetPaymentValue(std::string_view name, GameDate sinceDate, GameDate currentDate);

private:
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
    std::shared_ptr<const IItemsFactory> m_ItemsFactory;
};

// Keeps both records under "CoreItemsActivationTime".
class ActivationTimeSaveHandler final
    : public SaveSystem::RecordHandler<ActivationTimeSaveHandler, ActivationTimeRecord> {
public:
    static constexpr std::string_view SaveKey = "CoreItemsActivationTime";

    ActivationTimeSaveHandler(std::shared_ptr<ActivationTime> activationTime,
                              std::shared_ptr<const Inventory> inventory,
                              std::shared_ptr<PrevPaymentInfo> prevPaymentInfo);

    // In inventory order: each held item's date, and each held category's deactivation list
    // once (written per held item it would multiply with every save and load).
    ActivationTimeRecord GetState() const;
    // Appends to the records; a missing record is an empty one.
    void SetState(const std::optional<ActivationTimeRecord>& record);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<ActivationTime> m_ActivationTime;
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
};

}  // namespace GameCore
