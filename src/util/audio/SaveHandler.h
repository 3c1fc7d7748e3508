#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "util/audio/MusicController.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"

namespace Quenby::Audio {

// Saves the switches under "SoundSettings" and applies them to the controllers when loaded.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, SoundState> {
public:
    static constexpr std::string_view SaveKey = "SoundSettings";

    using Inject = di::Deps<SoundState, MusicController, SoundController>;

    SaveHandler(std::shared_ptr<SoundState> state, std::shared_ptr<MusicController> music,
                std::shared_ptr<SoundController> sound);

    SoundState GetState() const { return *m_State; }
    // A missing record keeps both switches on.
    void SetState(const std::optional<SoundState>& state);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<SoundState> m_State;
    std::shared_ptr<MusicController> m_Music;
    std::shared_ptr<SoundController> m_Sound;
};

}  // namespace Quenby::Audio
