#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "util/components/AudioControllers.h"

namespace Quenby::Audio {

// The player's two switches; they survive new lives.
struct SoundState {
    bool MusicEnabled = true;
    bool SoundEnabled = true;

    void Assign(const SoundState& other) {
        MusicEnabled = other.MusicEnabled;
        SoundEnabled = other.SoundEnabled;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoundState, MusicEnabled, SoundEnabled)

// Saves the switches under "SoundSettings" and applies them to the controllers when loaded.
class SaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SearchKey = "SoundSettings";

    using Inject = di::Deps<SoundState, MusicController, SoundController>;

    SaveHandler(std::shared_ptr<SoundState> state, std::shared_ptr<MusicController> music,
                std::shared_ptr<SoundController> sound);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    // A missing record keeps both switches on.
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<SoundState> m_State;
    std::shared_ptr<MusicController> m_Music;
    std::shared_ptr<SoundController> m_Sound;
};

}  // namespace Quenby::Audio
