#pragma once

#include <cstdint>

#include "currencies/CountBalance.h"
#include "currencies/stars/IStarsBalance.h"

namespace MetaIntegration {

// The player's stars, one count for the whole game. Earnings go through IStarsProcessor, so that
// the observers hear of them; spending and the bank's deposits change it directly.
class StarsBalance final : public Currencies::CountBalance, public IStarsBalance {
public:
    std::uint32_t Value() const override { return CountBalance::Value(); }
};

}  // namespace MetaIntegration
