#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "core/welfare/WelfareType.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace GameBoosters {

// Which boosters freeze which welfare value.
class WelfareBooster {
public:
    struct Entry {
        GameCore::WelfareType Type;
        std::vector<std::string_view> Boosters;
    };

    using Inject = di::Deps<BoosterManager>;
    explicit WelfareBooster(di::Required<const BoosterManager> boosters);

    // A booster of the type runs: its monthly change stops.
    bool IsIrreducible(GameCore::WelfareType type) const;
    bool HasPermanentEffect(GameCore::WelfareType type) const;
    bool HasPermanentEffect(std::string_view boosterName) const {
        return m_Boosters->IsUnlimited(boosterName);
    }
    // Moves on with every change of the boosters, so a permanent effect read stands while it does.
    std::uint64_t Revision() const { return m_Boosters->Revision(); }
    static bool IsWelfareBooster(std::string_view boosterName);
    static bool IsAffected(GameCore::WelfareType type, std::string_view boosterName);
    // In the map's order.
    static std::vector<GameCore::WelfareType> GetAffectedWelfareTypes(std::string_view boosterName);

    static const std::vector<Entry>& Map();

private:
    static const Entry* Find(GameCore::WelfareType type);

    std::shared_ptr<const BoosterManager> m_Boosters;
};

}  // namespace GameBoosters
