/*
 * Gives the bonus formatter template a class of its own for SpecialBonus, adding only inherited
 * constructors.
 */
#pragma once

#include "rewards/bonuses/special/BonusTextFormatter.h"
#include "rewards/bonuses/special/SpecialBonus.h"

namespace SpecialBonusSystem {

class SpecialBonusTextFormatter final : public BonusTextFormatter<SpecialBonus> {
public:
    using BonusTextFormatter::BonusTextFormatter;
};

}  // namespace SpecialBonusSystem
