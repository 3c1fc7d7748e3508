/*
 * Fixes BonusTextFormatter to the DailyBonus type and takes over its constructors, adding no
 * behaviour.
 */
#pragma once

#include "rewards/bonuses/extra/BonusTextFormatter.h"
#include "rewards/bonuses/extra/DailyBonus.h"

namespace ExtraBonusSystem {

class DailyBonusTextFormatter final : public BonusTextFormatter<DailyBonus> {
public:
    using BonusTextFormatter::BonusTextFormatter;
};

}  // namespace ExtraBonusSystem
