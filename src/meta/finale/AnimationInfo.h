#pragma once

#include <optional>
#include <string_view>

#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "meta/finale/IAnimationInfo.h"

namespace FinaleScene {

struct State {
    bool FinalAnimationCompleted = false;
};

SAVE_RECORD(State, FinalAnimationCompleted)

// "FinaleScene": written once the film was seen, so later visits show its last picture; every new
// life clears it, so the next won game plays the film again.
class AnimationInfo final : public IAnimationInfo, public SaveSystem::RecordHandler<AnimationInfo, State> {
public:
    static constexpr std::string_view SaveKey = "FinaleScene";
    static constexpr std::string_view SearchKey = SaveKey;

    bool ShouldPlayAnimation() const override { return !m_FinalAnimationCompleted; }
    void OnAnimationCompleted() override { m_FinalAnimationCompleted = true; }

    std::optional<State> GetState() const {
        if (!m_FinalAnimationCompleted) {
            return std::nullopt;
        }
        return State{true};
    }
    void SetState(const std::optional<State>& state) {
        m_FinalAnimationCompleted = state && state->FinalAnimationCompleted;
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_FinalAnimationCompleted = false; }

private:
    bool m_FinalAnimationCompleted = false;
};

}  // namespace FinaleScene
