/*
 * Builds the text of a slot machine development panel and skips spins on request. GetText puts the
 * two countdowns first, then either the queued guaranteed outcomes or a forecast from the tape's
 * remaining charges, and PrintValues writes the result to the label. SkipSpins draws from the
 * injected generator and prints afterwards, so the text shows the state those draws left. Init has
 * to run before any of this, because only the label and the dispatcher are tested for null.
 */
#include "devtools/panels/SlotsPanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/screen/SlotsLayerTemplates.h"

namespace Development {

namespace {

// The pay table's symbols, as the slot machine's own labels name them.
constexpr std::string_view SlotsSpriteSet = "SlotsIcons/";

}  // namespace

std::string_view DevelopmentSlotsBehaviour::GetSpriteName(std::string_view combination) {
    static constexpr std::pair<std::string_view, std::string_view> Sprites[] = {
        {"x3", "Symbol1"},  {"x5", "Symbol2"},  {"x10", "Symbol3"}, {"x15", "Symbol4"},
        {"x25", "Symbol5"}, {"x50", "Symbol6"}, {"t", "Symbol8"}};
    for (const auto& [name, sprite] : Sprites) {
        if (name == combination) {
            return sprite;
        }
    }
    // A name outside the table, such as "x77", gives an empty view, and GetText then leaves out
    // the set's prefix too.
    return {};
}

void DevelopmentSlotsBehaviour::Start() {
    PrintValues();
}

void DevelopmentSlotsBehaviour::PrintValues() {
    if (m_Label) {
        m_Label->SetText(GetText());
    }
}

void DevelopmentSlotsBehaviour::SkipSpins(int count) {
    // The machine's own reels and symbols: drawing from fewer would never give the last one.
    for (int spin = 0; spin < count; ++spin) {
        m_Generator->Generate(SlotsView::SlotsLayerTemplates::ReelsCount,
                              ProjectConfig::SlotsInstaller::SymbolsCount);
    }
    PrintValues();
    // Observers hear of the whole batch once, after the last draw, not once per spin.
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

std::string DevelopmentSlotsBehaviour::GetText() const {
    std::string text;
    if (const std::uint32_t steps = m_BigWin->StepsToGuaranteeWinning(); steps != 0) {
        const platform::TimeSpan left = m_BigWinCooldown->GetRemainTime();
        if (left > platform::TimeSpan::zero()) {
            // The cast drops the seconds: 13 h 5 min 59 s left is 785 minutes and prints as 13:05.
            const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
            text += fmt::format("Jackpot cooldown: {:02}:{:02}", minutes / 60, minutes % 60);
        } else {
            text += "Spins to jackpot: " + std::to_string(steps);
        }
        text += "\n";
    }
    if (const std::uint32_t steps = m_JackPot->StepsToGuaranteeWinning(); steps != 0) {
        text += "Spins to star: " + std::to_string(steps) + "\n";
    }
    // Queued outcomes replace the forecast, so the tape is not consulted while any remain.
    if (m_GuaranteeWinningSteps->HasSteps()) {
        text += "Win pos spins: ";
        for (const bool win : m_GuaranteeWinningSteps->GetSteps()) {
            text += win ? "X " : "_ ";
        }
        return text;
    }
    const SlotsIntegration::TapeCharges charges = m_PredefinedGenerator->GetCurrentGroupCharges();
    std::uint64_t total = 0;
    for (const auto& [name, count] : charges.Entries) {
        total += count;
    }
    // "x0" is the losing outcome: with x0 70, x3 17 and x5 9 the total is 96 and 26 of them pay.
    const std::uint64_t paying = total - charges.Get("x0");
    if (paying == 0) {
        return text + fmt::format("No win in next {} spins", total);
    }
    text += fmt::format("Next {} spins:\n", total);
    for (const auto& [name, count] : charges.Entries) {
        if (name != "x0" && count > 0) {
            const std::string_view sprite = GetSpriteName(name);
            text +=
                fmt::format("<sprite name=\"{}{}\">{} ", sprite.empty() ? "" : SlotsSpriteSet, sprite, count);
        }
    }
    return text;
}

}  // namespace Development

#endif
