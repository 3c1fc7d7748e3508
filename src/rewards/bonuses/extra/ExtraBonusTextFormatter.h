/*
 * Fixes BonusTextFormatter to the ExtraBonus type and takes over its constructors, adding no
 * behaviour.
 */
#pragma once

#include "rewards/bonuses/extra/BonusTextFormatter.h"
#include "rewards/bonuses/extra/ExtraBonus.h"

namespace ExtraBonusSystem {

class ExtraBonusTextFormatter final : public BonusTextFormatter<ExtraBonus> {
public:
    using BonusTextFormatter::BonusTextFormatter;
};

}  // namespace ExtraBonusSystem
