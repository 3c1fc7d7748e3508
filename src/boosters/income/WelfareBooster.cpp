/*
 * Answers which welfare types a booster freezes and whether a type has a booster running or
 * unlimited. A fixed table lists the booster names under each type; the static methods read only
 * that table, while the others pass its names on to the registry. Nothing is cached here, so an
 * answer follows the registry at the time of the call.
 */
#include "boosters/income/WelfareBooster.h"

#include <algorithm>

#include "boosters/model/BoosterNames.h"
#include "values/Assert.h"

namespace GameBoosters {

using GameCore::WelfareType;

WelfareBooster::WelfareBooster(di::Required<const BoosterManager> boosters)
    : m_Boosters(std::move(boosters)) {
    DebugUtils::Assert::IsNotNull(m_Boosters);
}

const std::vector<WelfareBooster::Entry>& WelfareBooster::Map() {
    using Names = BoosterNames;
    // Built once and constant from then on, which lets Find hand out pointers into it. LifeTime
    // lists Immortal alone, so Welfare100 leaves it changing.
    static const std::vector<Entry> map = {
        {WelfareType::Health, {Names::Immortal, Names::Health, Names::Welfare100}},
        {WelfareType::Happiness, {Names::Immortal, Names::Happiness, Names::Welfare100}},
        {WelfareType::LifeTime, {Names::Immortal}},
    };
    return map;
}

// Null when the type has no entry, which the callers read as not affected.
const WelfareBooster::Entry* WelfareBooster::Find(WelfareType type) {
    const auto& map = Map();
    const auto it =
        std::find_if(map.begin(), map.end(), [type](const Entry& entry) { return entry.Type == type; });
    return it == map.end() ? nullptr : &*it;
}

bool WelfareBooster::IsIrreducible(WelfareType type) const {
    const Entry* entry = Find(type);
    // Asks for active boosters, so a paused one does not freeze the type.
    return entry && std::any_of(entry->Boosters.begin(), entry->Boosters.end(),
                                [this](std::string_view name) { return m_Boosters->IsActive(name); });
}

bool WelfareBooster::HasPermanentEffect(WelfareType type) const {
    const Entry* entry = Find(type);
    // Timers do not count here, however long they still run.
    return entry && std::any_of(entry->Boosters.begin(), entry->Boosters.end(),
                                [this](std::string_view name) { return m_Boosters->IsUnlimited(name); });
}

bool WelfareBooster::IsWelfareBooster(std::string_view boosterName) {
    // Asked for the goals' rewards on every post: no list is made for it.
    return std::any_of(Map().begin(), Map().end(), [boosterName](const Entry& entry) {
        return std::find(entry.Boosters.begin(), entry.Boosters.end(), boosterName) != entry.Boosters.end();
    });
}

bool WelfareBooster::IsAffected(WelfareType type, std::string_view boosterName) {
    const Entry* entry = Find(type);
    return entry &&
           std::find(entry->Boosters.begin(), entry->Boosters.end(), boosterName) != entry->Boosters.end();
}

// A booster may stand under several types: Immortal gives three, Welfare100 gives Health and
// Happiness, an unknown name an empty list.
std::vector<WelfareType> WelfareBooster::GetAffectedWelfareTypes(std::string_view boosterName) {
    std::vector<WelfareType> types;
    for (const Entry& entry : Map()) {
        if (std::find(entry.Boosters.begin(), entry.Boosters.end(), boosterName) != entry.Boosters.end()) {
            types.push_back(entry.Type);
        }
    }
    return types;
}

}  // namespace GameBoosters
