/*
 * Declares the component that drives a row of reels. It needs its settings from Init and its Tapes
 * before Start runs, and Start has to run before Animate, as it sets up the reels and removes
 * empty entries.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/SpinSymbols.h"
#include "minigames/slots/reels/AnimationSettings.h"
#include "minigames/slots/reels/TapeBehaviour.h"

namespace SlotsView {

// The machine's reels, left to right: spins them all at once and says when the last one rests.
class SlotsBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<SlotsBehaviour> {
public:
    using Inject = di::Deps<AnimationSettings>;
    void Init(di::Required<const AnimationSettings> settings) { m_Settings = std::move(settings); }

    // Set with the screen.
    std::vector<TapeBehaviour*> Tapes;

    // Without a handler no waiting routine is started.
    void Animate(const SpinSymbols& symbols, std::function<void()> completionHandler = {});
    void Stop(const SpinSymbols& symbols);
    bool IsAnimating() const;
    // Counts empty entries too until Start has removed them.
    std::uint32_t GetSlotsCount() const { return static_cast<std::uint32_t>(Tapes.size()); }
    // Zero until Start has run.
    std::uint32_t GetSymbolsCount() const { return m_SymbolsCount; }

protected:
    void Start() override;

private:
    // A line longer or shorter than the row is served up to the shorter of the two, so neither is
    // read past its end.
    std::size_t ReelsFor(const SpinSymbols& symbols) const { return std::min(symbols.size(), Tapes.size()); }

    std::shared_ptr<const AnimationSettings> m_Settings;
    std::uint32_t m_SymbolsCount = 0;
};

}  // namespace SlotsView
