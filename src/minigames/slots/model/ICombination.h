#pragma once

#include "minigames/slots/model/SpinSymbols.h"

namespace SlotsIntegration {

// A paying pattern of symbols.
class ICombination {
public:
    virtual ~ICombination() = default;
    // Never negative.
    virtual double Multiplier() const = 0;
    virtual bool Accept(const SlotsView::SpinSymbols& symbols) const = 0;
};

}  // namespace SlotsIntegration
