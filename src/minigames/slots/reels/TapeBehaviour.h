/*
 * Puts a symbol-number interface over TapeAnimation, which knows icons by their index. SetSymbols
 * builds the icons, the conversion table and the animation together, so the indices in the table
 * fit the strip. Custom timings, once set, replace what the callers of Animate and Stop pass in.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/reels/TapeAnimation.h"
#include "util/random/IRandom.h"

namespace SlotsView {

// A reel of the screen: builds its icons from the template, one per symbol, and spins or stops on
// a symbol number.
class TapeBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<TapeBehaviour> {
public:
    static constexpr int SymbolNotFound = -1;

    using Inject =
        di::Deps<di::Optional<ProjectUtils::IGameObjectFactory>, di::Optional<ProjectUtils::IRandom>>;
    void Init(di::Optional<ProjectUtils::IGameObjectFactory> factory,
              di::Optional<ProjectUtils::IRandom> random);

    // Set with the screen.
    engine::RectTransform* Tape = nullptr;
    std::string IconTemplate;
    bool ShuffleSymbols = false;

    void SetSymbols(std::vector<std::uint32_t> symbols);
    // A symbol that is not on the reel does nothing.
    void Animate(std::uint32_t symbol, const TapeAnimationConfig& config);
    void Stop(std::uint32_t symbol, float duration);
    bool IsAnimating() const { return m_Animation && m_Animation->IsAnimating(); }
    // Reaches the current strip alone: call it after SetSymbols, since a rebuilt strip starts with
    // the default direction and blur range.
    void SetMoveDirection(TapeAnimationDirection direction);
    void SetBlurSpeedRange(SpeedRange range);
    // Kept in the behaviour, so it outlives a rebuild of the strip.
    void SetCustomAnimationConfig(TapeAnimationConfig config) { m_CustomAnimationConfig = std::move(config); }
    void SetCustomForceStopDuration(float duration) { m_CustomForceStopDuration = duration; }

    int ConvertSymbol(std::uint32_t symbol) const;
    // Null without a strip. Don't keep the pointer: a rebuild in SetSymbols destroys the
    // animation.
    TapeAnimation* GetAnimation() const { return m_Animation.get(); }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    // Symbol number to index in the strip, after shuffling.
    std::map<std::uint32_t, int> m_SymbolsConversionTable;
    std::unique_ptr<TapeAnimation> m_Animation;
    std::optional<TapeAnimationConfig> m_CustomAnimationConfig;
    std::optional<float> m_CustomForceStopDuration;
};

}  // namespace SlotsView
