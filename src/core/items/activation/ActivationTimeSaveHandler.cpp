/*
 * Converts the activation dates and the ended payments into one save record and back. Saving walks
 * the inventory, so dates of names not held and entries of categories with no held item do not
 * reach the record. Loading does not empty the two stores first, so a load meant to replace their
 * contents needs them cleared beforehand.
 */
#include "core/items/activation/ActivationTimeSaveHandler.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/items/GameDate.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/ActivationTimeRecord.h"
#include "core/items/activation/DeactivatedItemInfo.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace GameCore {

using ProjectUtils::BigNumber;
namespace chrono = std::chrono;

namespace {

DateRecord ToRecord(GameDate date) {
    // The day and month types convert explicitly to unsigned and not to int, hence the two casts;
    // the year converts to int directly.
    return DateRecord{static_cast<int>(static_cast<unsigned>(date.day())),
                      static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(date.year())};
}

GameDate FromRecord(const DateRecord& record) {
    // This test has to come before the casts below, since a month of -1 cast to unsigned would
    // become a huge number.
    if (record.Day <= 0 || record.Month <= 0) {
        return MinGameDate;
    }
    const GameDate date{chrono::year{record.Year}, chrono::month{static_cast<unsigned>(record.Month)},
                        chrono::day{static_cast<unsigned>(record.Day)}};
    // A day past the month's end would otherwise turn into a date nothing can compare.
    return date.ok() ? date : MinGameDate;
}

}  // namespace

ActivationTimeSaveHandler::ActivationTimeSaveHandler(std::shared_ptr<ActivationTime> activationTime,
                                                     std::shared_ptr<const Inventory> inventory,
                                                     std::shared_ptr<PrevPaymentInfo> prevPaymentInfo)
    : m_ActivationTime(std::move(activationTime)),
      m_Inventory(std::move(inventory)),
      m_PrevPaymentInfo(std::move(prevPaymentInfo)) {
    DebugUtils::Assert::IsNotNull(m_ActivationTime.get());
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
    DebugUtils::Assert::IsNotNull(m_PrevPaymentInfo.get());
}

ActivationTimeRecord ActivationTimeSaveHandler::GetState() const {
    ActivationTimeRecord record;
    std::set<std::string, std::less<>> written;
    for (const InventoryItemPtr& item : m_Inventory->GetAllItems()) {
        const GameDate activation = m_ActivationTime->GetActivationTime(item->Name());
        // An item with no known date is left out, and after a load into empty stores it reads as
        // MinGameDate again.
        if (activation > MinGameDate) {
            record.ActivationTimes.push_back(ActivationTimeEntry{item->Name(), ToRecord(activation)});
        }
        // The insert fails for a category already met: with two transports held, the second adds
        // its date above but not the list again.
        if (!written.insert(item->Category()).second) {
            continue;
        }
        for (const DeactivatedItemInfo& entry : m_PrevPaymentInfo->GetItemInfo(item->Category())) {
            if (entry.DeactivationTime > MinGameDate) {
                record.DeactivationTimes.push_back(
                    DeactivationTimeEntry{ToRecord(entry.ActivationTime), ToRecord(entry.DeactivationTime),
                                          entry.Category, entry.MonthlyCost.ToDouble()});
            }
        }
    }
    return record;
}

void ActivationTimeSaveHandler::SetState(const std::optional<ActivationTimeRecord>& stored) {
    const ActivationTimeRecord record = stored.value_or(ActivationTimeRecord{});
    for (const ActivationTimeEntry& entry : record.ActivationTimes) {
        // Replaces a date already held for the name, even with MinGameDate when the saved one is
        // unknown.
        m_ActivationTime->SetActivationTime(entry.ItemName, FromRecord(entry.ActivationTime));
    }
    for (const DeactivationTimeEntry& entry : record.DeactivationTimes) {
        const GameDate deactivation = FromRecord(entry.DeactivationTime);
        // Without a known end the start is dropped too: an end with month -1 and a start of 2
        // March 2024 give MinGameDate for both.
        const GameDate activation =
            deactivation == MinGameDate ? MinGameDate : FromRecord(entry.ActivationTime);
        m_PrevPaymentInfo->SetItemInfo(entry.Category, BigNumber(entry.MonthlyCost), activation,
                                       deactivation);
    }
}

void ActivationTimeSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    // Both stores are cleared together, as an entry left from the earlier run could still be
    // charged when the new run settles the same month.
    m_ActivationTime->Clear();
    m_PrevPaymentInfo->Clear();
}

}  // namespace GameCore
