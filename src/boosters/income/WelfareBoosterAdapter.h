#pragma once

#include <memory>

#include "boosters/income/WelfareBooster.h"
#include "core/welfare/IWelfareBooster.h"

namespace GameBoosters {

// Stops a welfare value's monthly change while one of its boosters runs.
class WelfareBoosterAdapter final : public GameCore::IWelfareBooster {
public:
    WelfareBoosterAdapter(GameCore::WelfareType type, std::shared_ptr<const WelfareBooster> welfareBooster);

    GameCore::WelfareType Type() const override { return m_Type; }
    double GetMultiplier() const override { return m_WelfareBooster->IsIrreducible(m_Type) ? 0.0 : 1.0; }

private:
    GameCore::WelfareType m_Type;
    std::shared_ptr<const WelfareBooster> m_WelfareBooster;
};

}  // namespace GameBoosters
