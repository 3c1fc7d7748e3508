/*
 * Fixes the bonus type of BonusTextFormatter to DailyBonus and inherits its constructors, adding
 * nothing else.
 */
#pragma once

#include "rewards/bonuses/special/BonusTextFormatter.h"
#include "rewards/bonuses/special/DailyBonus.h"

namespace SpecialBonusSystem {

class DailyBonusTextFormatter final : public BonusTextFormatter<DailyBonus> {
public:
    using BonusTextFormatter::BonusTextFormatter;
};

}  // namespace SpecialBonusSystem
