/*
 * Builds a reel's icons and passes spins and stops on to its TapeAnimation, turning symbol numbers
 * into places on the strip. SetSymbols has to come first: without a strip the calls that move or
 * tune the reel do nothing.
 */
#include "minigames/slots/reels/TapeBehaviour.h"

#include <utility>

#include "engine/GameObject.h"

namespace SlotsView {

void TapeBehaviour::Init(di::Optional<ProjectUtils::IGameObjectFactory> factory,
                         di::Optional<ProjectUtils::IRandom> random) {
    m_Factory = std::move(factory);
    m_Random = std::move(random);
}

void TapeBehaviour::SetSymbols(std::vector<std::uint32_t> symbols) {
    if (!Tape || IconTemplate.empty() || !m_Factory) {
        return;
    }
    if (ShuffleSymbols && m_Random) {
        // Swaps from the end down. Range has to exclude its upper bound: i + 1 then lets an entry
        // stay in place without reaching past it.
        for (int i = static_cast<int>(symbols.size()) - 1; i > 0; --i) {
            std::swap(symbols[static_cast<std::size_t>(i)],
                      symbols[static_cast<std::size_t>(m_Random->Range(0, i + 1))]);
        }
    }
    // With fewer than two icons the reel stays without an animation.
    m_Animation.reset();
    m_SymbolsConversionTable.clear();
    std::vector<SlotsSymbolIconBehaviour*> icons;
    for (const std::uint32_t symbol : symbols) {
        auto* icon = m_Factory->Create<SlotsSymbolIconBehaviour>(IconTemplate, &Tape->GetGameObject());
        if (!icon) {
            continue;
        }
        icon->SetSymbol(symbol);
        // Counts the icons made, so a failed one leaves no gap. Of a repeated symbol, the last
        // icon is the one found.
        m_SymbolsConversionTable[symbol] = static_cast<int>(icons.size());
        icons.push_back(icon);
    }
    if (icons.size() < 2) {
        return;
    }
    m_Animation = std::make_unique<TapeAnimation>(*Tape, std::move(icons));
    m_Animation->SetSymbol(0);
}

int TapeBehaviour::ConvertSymbol(std::uint32_t symbol) const {
    const auto found = m_SymbolsConversionTable.find(symbol);
    return found == m_SymbolsConversionTable.end() ? SymbolNotFound : found->second;
}

void TapeBehaviour::Animate(std::uint32_t symbol, const TapeAnimationConfig& config) {
    const int index = ConvertSymbol(symbol);
    if (index == SymbolNotFound || !m_Animation) {
        return;
    }
    // A custom configuration wins over the caller's.
    m_Animation->Animate(index, m_CustomAnimationConfig ? *m_CustomAnimationConfig : config);
}

void TapeBehaviour::Stop(std::uint32_t symbol, float duration) {
    const int index = ConvertSymbol(symbol);
    if (index == SymbolNotFound || !m_Animation) {
        return;
    }
    m_Animation->ForceStop(index, m_CustomForceStopDuration.value_or(duration));
}

void TapeBehaviour::SetMoveDirection(TapeAnimationDirection direction) {
    if (m_Animation) {
        m_Animation->SetMoveDirection(direction);
    }
}

void TapeBehaviour::SetBlurSpeedRange(SpeedRange range) {
    if (m_Animation) {
        m_Animation->SetBlurSpeedRange(range);
    }
}

void TapeBehaviour::OnDisable() {
    if (m_Animation) {
        // The strip may be left between two icons, as no symbol is set.
        m_Animation->StopAnimation();
    }
}

}  // namespace SlotsView
