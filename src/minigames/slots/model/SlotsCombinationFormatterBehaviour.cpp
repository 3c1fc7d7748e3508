/*
 * Builds the text of a pay-table row by filling named fields from its symbols.
 */
#include "minigames/slots/model/SlotsCombinationFormatterBehaviour.h"

#include <algorithm>

#include "util/text/NamedArgsFormatter.h"

namespace SlotsIntegration {

std::string SlotsCombinationFormatterBehaviour::GetText() const {
    const std::uint32_t first = Symbols.empty() ? 0 : Symbols[0];
    // For {5, 5, 0} this is 2. Empty symbols give 0, and a missing info object makes the
    // multiplier 0.
    const auto count = static_cast<std::uint32_t>(std::count(Symbols.begin(), Symbols.end(), first));
    const std::uint32_t multiplier = m_Info ? m_Info->GetMultiplier(Symbols) : 0;
    return TextUtils::NamedArgsFormatter::Format(
        Format, {{"Symbol", first + 1}, {"Count", count}, {"Mult", multiplier}});
}

}  // namespace SlotsIntegration
