/*
 * Builds the chain of businesses from a saved record and answers questions about it. Load fills
 * the record up to one entry per key, puts a Business on each entry and joins neighbours with
 * activators; AddDay then passes a game day down the chain. The places of the bought businesses
 * are a cache: a status change just marks it stale, and AddDay and IsAvailableToStartCollecting
 * rebuild it when they next need it. Until the first Load the chain is empty and there is no
 * record.
 */
#include "economy/model/BusinessManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/catalogue/BusinessesConfig.h"
#include "engine/Log.h"
#include "frame/save/SaveChecks.h"

namespace BusinessSystem {

BusinessManager::BusinessManager(BusinessManagerInfo info) : m_Info(std::move(info)) {
    // The keys are fixed here for the manager's life, so every Load builds the same chain length
    // at most.
    m_BusinessKeys = BusinessesConfig::GetBusinessKeys(static_cast<int>(m_Info.Economy->CountOfBusinesses()));
}

BusinessManager::~BusinessManager() {
    Clear();
}

// The activators were built on references to the businesses, so they go first. Each business is
// cleaned while its neighbours still exist, and the raw pointers in m_ByKey are dropped before
// their targets. The record itself is left alone.
void BusinessManager::Clear() {
    m_Activators.clear();
    for (const auto& business : m_Businesses) {
        business->Clean();
    }
    m_ByKey.clear();
    m_Businesses.clear();
    m_Bought.clear();
    m_BoughtStale = true;
}

void BusinessManager::Load(std::shared_ptr<BusinessSystemData> data) {
    // Must run before m_Data changes: the old businesses point into the old record, which the
    // assignment may free.
    Clear();
    // A null record becomes an empty one, so every business starts fresh.
    m_Data = data ? std::move(data) : std::make_shared<BusinessSystemData>();
    std::vector<BusinessData>& entries = m_Data->BusinessDatas;
    // One entry per business, as play keeps it: a copy of a key is dropped, the first one stands.
    if (const std::size_t copies =
            SaveSystem::DropLaterCopies(entries, [](const BusinessData& entry) { return entry.Key; })) {
        engine::Log::Warning("The saved businesses held " + std::to_string(copies) +
                             " copies of a business; the first of each stands");
    }
    // Every entry first: the businesses point into the list.
    for (const std::string& key : m_BusinessKeys) {
        const bool present = std::any_of(entries.begin(), entries.end(),
                                         [&](const BusinessData& entry) { return entry.Key == key; });
        // A missing entry goes to the end, so the record can be in another order than the chain:
        // if just business_2 was saved, it stays at place 0 of the record while it is second in
        // the chain.
        if (!present) {
            entries.push_back(BusinessData::Fresh(key));
        }
    }
    for (const std::string& key : m_BusinessKeys) {
        std::optional<BusinessBalance> balance = m_Info.Economy->GetBalance(key);
        // Stopping, not skipping, keeps the chain free of gaps, so each business follows its true
        // predecessor. Entries of the later keys stay in the record.
        if (!balance) {
            engine::Log::Warning("The table Business has no row " + key + "; the chain ends before it");
            break;
        }
        // The loop above made sure of a match, so the result is dereferenced unchecked. The
        // pointer holds as long as the list doesn't grow.
        BusinessData* entry =
            &*std::find_if(entries.begin(), entries.end(),
                           [&](const BusinessData& candidate) { return candidate.Key == key; });
        BusinessInfo info{entry,
                          m_Info.ServerTime,
                          m_Info.CurrencyController,
                          m_Info.BusinessBooster,
                          m_Info.Economy,
                          m_Info.Dispatcher,
                          m_Info.Worker};
        m_Businesses.push_back(std::make_unique<Business>(std::move(info), std::move(*balance)));
        // The business sits behind a unique_ptr, so this address stays good when the vector grows.
        m_ByKey.emplace(key, m_Businesses.back().get());
        // The manager owns the business, so the handler never outlives it.
        m_Businesses.back()->OnStatusChange().Add([this](BusinessStatus) { m_BoughtStale = true; });
    }
    m_BoughtStale = true;
    // The first business has no predecessor. Activation waits for a second loop, so it runs in
    // chain order with every business and activator in place.
    for (std::size_t i = 0; i < m_Businesses.size(); ++i) {
        m_Activators.push_back(std::make_unique<BusinessActivator>(
            *m_Businesses[i], i == 0 ? nullptr : m_Businesses[i - 1].get()));
    }
    for (const auto& activator : m_Activators) {
        activator->ActivateOrSubscribe();
    }
}

// Const because it refreshes just the mutable cache. Places are stored in ascending order, which
// AddDay needs to continue from the current one.
void BusinessManager::FindBought() const {
    m_Bought.clear();
    for (std::size_t i = 0; i < m_Businesses.size(); ++i) {
        if (m_Businesses[i]->Status() == BusinessStatus::Bought) {
            m_Bought.push_back(i);
        }
    }
    m_BoughtStale = false;
}

// With places 0, 1 and 3 bought, a status change during the day of 1 sends the day on to 2 and 3
// directly. The return then keeps 3 from getting the same day twice, and the flag stays up so the
// next call rebuilds the cache.
void BusinessManager::AddDay() {
    if (m_BoughtStale) {
        FindBought();
    }
    for (std::size_t i = 0; i < m_Bought.size(); ++i) {
        const std::size_t place = m_Bought[i];
        m_Businesses[place]->AddDay();
        if (m_BoughtStale) {
            // A status changed during the day: the rest of the chain is walked whole, each
            // business checking its own status, as if none were kept apart.
            for (std::size_t next = place + 1; next < m_Businesses.size(); ++next) {
                m_Businesses[next]->AddDay();
            }
            return;
        }
    }
}

// Null for an unknown key and for one past the point where the chain ended.
Business* BusinessManager::GetBusiness(std::string_view name) const {
    const auto it = m_ByKey.find(name);
    return it == m_ByKey.end() ? nullptr : it->second;
}

const BusinessData* BusinessManager::GetBusinessData(std::string_view key) const {
    if (!m_Data) {
        return nullptr;
    }
    // A business of the chain points at its own entry; the goals ask this on every update.
    if (const Business* business = GetBusiness(key)) {
        return &business->Data();
    }
    // Reached for entries without a business, such as those behind a missing table row.
    for (const BusinessData& entry : m_Data->BusinessDatas) {
        if (entry.Key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// The place in the record, which may differ from the index in the chain; -1 without a record or an
// entry.
int BusinessManager::GetBusinessOrder(std::string_view key) const {
    if (!m_Data) {
        return -1;
    }
    const auto& entries = m_Data->BusinessDatas;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

double BusinessManager::GetTotalIncome() const {
    double total = 0.0;
    for (const auto& business : m_Businesses) {
        if (business->IsCompleted()) {
            total += business->GetBalance().Income();
        }
    }
    return total;
}

double BusinessManager::GetTotalOfflineIncome() const {
    double total = 0.0;
    for (const auto& business : m_Businesses) {
        // An ordinary manager does not earn offline; it takes a mega manager.
        if (business->IsCompleted() && business->HasMegaManager()) {
            total += business->GetBalance().Income();
        }
    }
    return total;
}

bool BusinessManager::HasManager() const {
    return std::any_of(m_Businesses.begin(), m_Businesses.end(), [](const auto& business) {
        return business->HasManager() || business->HasMegaManager();
    });
}

// Stops at the first gap: completed, completed, open, completed gives 1. No completed business at
// the start gives -1.
int BusinessManager::GetHighestBoughtBusinessIndex() const {
    int index = -1;
    for (const auto& business : m_Businesses) {
        if (!business->IsCompleted()) {
            break;
        }
        ++index;
    }
    return index;
}

bool BusinessManager::AllBusinessesBought() const {
    // Looks at the last business alone; an empty chain counts as not all bought.
    return !m_Businesses.empty() && m_Businesses.back()->IsCompleted();
}

bool BusinessManager::IsAvailableToStartCollecting() const {
    // With auto collect no business needs a tap. The booster may be absent.
    if (m_Info.BusinessBooster && m_Info.BusinessBooster->HasAutoCollectBooster()) {
        return false;
    }
    if (m_BoughtStale) {
        FindBought();
    }
    // Only a bought business can wait for a tap.
    return std::any_of(m_Bought.begin(), m_Bought.end(), [this](std::size_t place) {
        return m_Businesses[place]->IsAvailableToStartCollecting();
    });
}

bool BusinessManager::IsCompleted(std::size_t index) const {
    return index < m_Businesses.size() && m_Businesses[index]->IsCompleted();
}

ProjectUtils::BigNumber BusinessManager::GetUpgradeCost(std::size_t index) const {
    return index < m_Businesses.size() ? ProjectUtils::BigNumber(m_Businesses[index]->GetUpgradeCost())
                                       : ProjectUtils::BigNumber();
}

// Shares the income of one run evenly over its game days: 1500 over 5 days is 300 a day. An index
// past the chain gives a default number.
ProjectUtils::BigNumber BusinessManager::GetIncomePerGameDay(std::size_t index) const {
    if (index >= m_Businesses.size()) {
        return {};
    }
    const Business& business = *m_Businesses[index];
    const std::uint32_t days = business.GetIncomePeriods();
    // A run shorter than a game day (the table refuses one) has no days to share its income.
    return days == 0 ? ProjectUtils::BigNumber()
                     : ProjectUtils::BigNumber(business.GetBalance().Income() / days);
}

}  // namespace BusinessSystem
