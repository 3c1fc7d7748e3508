/*
 * Gives the daily instance of the formatter template a type of its own for the container to bind.
 */
#pragma once

#include "rewards/bonuses/timed/BonusTextFormatter.h"
#include "rewards/bonuses/timed/DailyBonus.h"

namespace TimedBonusSystem {

class DailyBonusTextFormatter final : public BonusTextFormatter<DailyBonus> {
public:
    using BonusTextFormatter::BonusTextFormatter;
};

}  // namespace TimedBonusSystem
