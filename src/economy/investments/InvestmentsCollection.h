#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace InvestmentsSystem {

struct InvestmentState {
    std::string Name;
    bool HasNonConsumableUpgrade = false;
    std::uint32_t Level = 0;
};

SAVE_RECORD(InvestmentState, Name, HasNonConsumableUpgrade, Level)

struct InvestmentsState {
    std::vector<InvestmentState> Investments;
};

SAVE_RECORD(InvestmentsState, Investments)

// One investment the player holds at some level; 0 when not owned.
class InvestmentItem {
public:
    // Far more grants than any life gives, one level each; with the table's largest effect a
    // level's payment stays well within a count.
    static constexpr std::uint32_t MaxLevel = 10'000;

    explicit InvestmentItem(std::string name) : m_Name(std::move(name)) {}
    // A saved level of 0 with the mark comes back as 1: the mark always comes with a level. A
    // saved level past MaxLevel is held to it.
    explicit InvestmentItem(const InvestmentState& state);

    const std::string& Name() const { return m_Name; }
    std::uint32_t Level() const { return m_Level; }
    bool HasNonConsumableUpgrade() const { return m_NonConsumable; }

    // At most one non-consumable level; false when that one is there already.
    bool Upgrade(bool isNonConsumable);
    // What a new life keeps: the non-consumable level alone.
    void Reset() { m_Level = m_NonConsumable ? 1 : 0; }
    InvestmentState GetState() const { return {m_Name, m_NonConsumable, m_Level}; }

private:
    std::string m_Name;
    std::uint32_t m_Level = 0;
    bool m_NonConsumable = false;
};

// The investments by name, in the order their names were first seen.
class InvestmentsCollection {
public:
    // Made at level 0 when the name is new; merely asking creates an entry, which is never saved.
    InvestmentItem& GetInvestment(std::string_view name);
    // Reads without creating: 0 for a name never seen.
    std::uint32_t GetLevel(std::string_view name) const;
    std::vector<const InvestmentItem*> GetAllActiveInvestments() const;
    std::vector<InvestmentState> SaveState() const;
    // A later state of one name replaces the earlier one.
    void LoadState(const std::vector<InvestmentState>& states);
    void Reset();

private:
    std::vector<std::unique_ptr<InvestmentItem>> m_Items;
};

}  // namespace InvestmentsSystem
