/*
 * Applies the generic bonus text formatter to TimedBonus, inheriting its constructors and adding
 * no behaviour.
 */
#pragma once

#include "rewards/bonuses/timed/BonusTextFormatter.h"
#include "rewards/bonuses/timed/TimedBonus.h"

namespace TimedBonusSystem {

class TimedBonusTextFormatter final : public BonusTextFormatter<TimedBonus> {
public:
    using BonusTextFormatter::BonusTextFormatter;
};

}  // namespace TimedBonusSystem
