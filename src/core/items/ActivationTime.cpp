/*
 * Keeps the activation date of items and, for items that stopped being paid, a record of their
 * monthly cost and paid span, so that a part of a month can still be charged. The items processor
 * fills both stores as items come and go. The calculator turns one category's records into an
 * amount and then removes them, and the save handler copies both stores to and from plain records.
 * MinGameDate means "no date" throughout.
 */
#include "core/items/ActivationTime.h"

#include <set>
#include <utility>

#include "core/items/ActivationTimeRecord.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameCore {

using ProjectUtils::BigNumber;
namespace chrono = std::chrono;

namespace {

// The year counts too, so the same month of two different years does not match.
bool SameMonth(GameDate a, GameDate b) {
    return a.year() == b.year() && a.month() == b.month();
}

// Takes leap years into account: February gives 29 in a leap year and 28 otherwise.
unsigned DaysInMonth(GameDate date) {
    return static_cast<unsigned>(
        chrono::year_month_day_last(date.year(), chrono::month_day_last(date.month())).day());
}

// The chrono day and month types convert only to unsigned, hence the two casts.
DateRecord ToRecord(GameDate date) {
    return DateRecord{static_cast<int>(static_cast<unsigned>(date.day())),
                      static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(date.year())};
}

GameDate FromRecord(const DateRecord& record) {
    // Zero and negative parts are turned away before the casts to unsigned, which would make large
    // numbers of negative ones.
    if (record.Day <= 0 || record.Month <= 0) {
        return MinGameDate;
    }
    const GameDate date{chrono::year{record.Year}, chrono::month{static_cast<unsigned>(record.Month)},
                        chrono::day{static_cast<unsigned>(record.Day)}};
    // A day past the month's end would otherwise turn into a date nothing can compare.
    return date.ok() ? date : MinGameDate;
}

}  // namespace

ActivationTime::ActivationTime(std::shared_ptr<const ICurrentDate> calendar)
    : m_Calendar(std::move(calendar)) {
    DebugUtils::Assert::IsNotNull(m_Calendar.get());
}

// Adding an item that already has a date replaces that date with today's.
void ActivationTime::AddActivationTime(std::string_view itemName) {
    SetActivationTime(itemName, m_Calendar->GetCurrentDate());
}

void ActivationTime::RemoveActivationTime(std::string_view itemName) {
    if (const auto it = m_Times.find(itemName); it != m_Times.end()) {
        m_Times.erase(it);
    }
}

// An unknown item gives MinGameDate, so callers can test for a real date with a plain comparison.
GameDate ActivationTime::GetActivationTime(std::string_view itemName) const {
    const auto it = m_Times.find(itemName);
    return it == m_Times.end() ? MinGameDate : it->second;
}

void ActivationTime::SetActivationTime(std::string_view itemName, GameDate time) {
    m_Times.insert_or_assign(std::string(itemName), time);
}

PrevPaymentInfo::PrevPaymentInfo(std::shared_ptr<const ICurrentDate> calendar)
    : m_Calendar(std::move(calendar)) {
    DebugUtils::Assert::IsNotNull(m_Calendar.get());
}

void PrevPaymentInfo::AddDeactivatedItem(const IItem& item, GameDate activationTime) {
    // An item without a monthly payment is still recorded, at zero cost, and so adds nothing to a
    // later total.
    const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(&item);
    const BigNumber cost = paid ? paid->PaymentPerMonth() : BigNumber::Zero;
    SetItemInfo(item.Category(), cost, activationTime, m_Calendar->GetCurrentDate());
}

const std::vector<DeactivatedItemInfo>& PrevPaymentInfo::GetItemInfo(std::string_view category) const {
    // The method returns a reference, so a category without records needs an empty list that
    // outlives the call. A reference to a real list is valid only until that category is removed
    // or the store is cleared.
    static const std::vector<DeactivatedItemInfo> none;
    const auto it = m_Items.find(category);
    return it == m_Items.end() ? none : it->second;
}

void PrevPaymentInfo::SetItemInfo(const std::string& category, BigNumber cost, GameDate activationTime,
                                  GameDate deactivationTime) {
    // Records pile up within a category, so several items given up in one month are all charged.
    m_Items[category].push_back(DeactivatedItemInfo{activationTime, deactivationTime, category, cost});
}

void PrevPaymentInfo::Remove(std::string_view category) {
    if (const auto it = m_Items.find(category); it != m_Items.end()) {
        m_Items.erase(it);
    }
}

ActivationTimeItemsProcessor::ActivationTimeItemsProcessor(std::shared_ptr<ActivationTime> activationTime,
                                                           std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                                                           std::shared_ptr<const Inventory> inventory)
    : m_ActivationTime(std::move(activationTime)),
      m_PrevPaymentInfo(std::move(prevPaymentInfo)),
      m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_ActivationTime.get());
    DebugUtils::Assert::IsNotNull(m_PrevPaymentInfo.get());
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

void ActivationTimeItemsProcessor::Activate(const ItemPtr& item) {
    m_ActivationTime->AddActivationTime(item->Name());
    // Of the categories paid by their newest item, the one before stops paying now.
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(item->Category());
    if (!info || info->Payment != ItemsDefinition::CategoryPayment::Newest) {
        return;
    }
    const std::vector<InventoryItemPtr> held = m_Inventory->GetItemsInCategory(item->Category());
    if (held.empty()) {
        return;
    }
    // Starts past the end, so the search works whether or not the new item is already in the
    // inventory. With A and B held and C new, the index is 2 in both cases and B is the previous
    // item.
    std::size_t index = held.size();
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i]->Name() == item->Name()) {
            index = i;
            break;
        }
    }
    // The new item is the first of its category, so no earlier one stops paying.
    if (index == 0) {
        return;
    }
    const InventoryItemPtr& previous = held[index - 1];
    // The previous item is still held and keeps its activation date; only its paid span is added
    // to the records.
    m_PrevPaymentInfo->AddDeactivatedItem(*previous, m_ActivationTime->GetActivationTime(previous->Name()));
}

void ActivationTimeItemsProcessor::Deactivate(const ItemPtr& item) {
    // The date has to be read before the next line removes it, or the record would start at
    // MinGameDate.
    m_PrevPaymentInfo->AddDeactivatedItem(*item, m_ActivationTime->GetActivationTime(item->Name()));
    m_ActivationTime->RemoveActivationTime(item->Name());
}

PrevPaymentCalculator::PrevPaymentCalculator(std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                                             std::shared_ptr<const IItemsFactory> itemsFactory)
    : m_PrevPaymentInfo(std::move(prevPaymentInfo)), m_ItemsFactory(std::move(itemsFactory)) {
    DebugUtils::Assert::IsNotNull(m_PrevPaymentInfo.get());
    DebugUtils::Assert::IsNotNull(m_ItemsFactory.get());
}

// Charges the days used by items that stopped paying this month. At 3000 a month in a month of 30
// days, an item active from the 5th to the 15th costs 3000 * 10 / 30 = 1000. One active since an
// earlier month and ended on the 15th counts 15 days and costs 1500.
BigNumber PrevPaymentCalculator::GetPaymentValue(std::string_view name, GameDate sinceDate,
                                                 GameDate currentDate) {
    // This return and the next one leave the records in place; they are removed only after a total
    // has been worked out.
    if (!SameMonth(sinceDate, currentDate)) {
        return BigNumber::Zero;
    }
    // The item is created only to learn its category, which is the key of the records.
    const ItemPtr item = m_ItemsFactory->Create(name);
    if (!item) {
        return BigNumber::Zero;
    }
    const double daysInMonth = DaysInMonth(currentDate);
    BigNumber total;
    for (const DeactivatedItemInfo& entry : m_PrevPaymentInfo->GetItemInfo(item->Category())) {
        if (!SameMonth(entry.DeactivationTime, currentDate)) {
            continue;
        }
        // Within one month the days are the difference of the two dates, so an item given up on
        // the day it came costs nothing. Otherwise the count runs from the first of the month,
        // which also covers an activation date of MinGameDate.
        const double days = SameMonth(entry.ActivationTime, entry.DeactivationTime)
                                ? static_cast<double>((chrono::sys_days(entry.DeactivationTime) -
                                                       chrono::sys_days(entry.ActivationTime))
                                                          .count())
                                : static_cast<double>(static_cast<unsigned>(entry.DeactivationTime.day()));
        total += entry.MonthlyCost * days / daysInMonth;
    }
    // Removes all records of the category, those skipped for another month included, so a repeated
    // call does not charge the same days twice.
    m_PrevPaymentInfo->Remove(item->Category());
    return total;
}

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
        // Items without a date are left out; after loading, the lookup gives MinGameDate for them
        // again.
        if (activation > MinGameDate) {
            record.ActivationTimes.push_back(ActivationTimeEntry{item->Name(), ToRecord(activation)});
        }
        // Records belong to a category and not to an item. The set lets only the first held item
        // of a category write them, otherwise two held items would store each record twice.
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

// With nothing stored, an empty record is used and both loops do nothing. Deactivation records are
// appended to those present, so the stores should be empty before a load, as they are after
// Restart.
void ActivationTimeSaveHandler::SetState(const std::optional<ActivationTimeRecord>& stored) {
    const ActivationTimeRecord record = stored.value_or(ActivationTimeRecord{});
    for (const ActivationTimeEntry& entry : record.ActivationTimes) {
        m_ActivationTime->SetActivationTime(entry.ItemName, FromRecord(entry.ActivationTime));
    }
    for (const DeactivationTimeEntry& entry : record.DeactivationTimes) {
        const GameDate deactivation = FromRecord(entry.DeactivationTime);
        // Without a valid end date the start is dropped too, and GetState leaves such a record out
        // of the next save.
        const GameDate activation =
            deactivation == MinGameDate ? MinGameDate : FromRecord(entry.ActivationTime);
        m_PrevPaymentInfo->SetItemInfo(entry.Category, BigNumber(entry.MonthlyCost), activation,
                                       deactivation);
    }
}

// Both stores are emptied whatever the restart settings say.
void ActivationTimeSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_ActivationTime->Clear();
    m_PrevPaymentInfo->Clear();
}

}  // namespace GameCore
