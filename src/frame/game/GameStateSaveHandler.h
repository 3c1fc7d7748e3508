#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/game/GameState.h"
#include "frame/save/RecordHandler.h"
#include "platform/DeviceInfo.h"

namespace ProjectUtils {

// A new random identifier in the hyphenated 8-4-4-4-12 form, lower-case.
std::string NewGameId(const platform::RandomSource& random);

// Keeps the game record under "GameInfo". A new life is active, takes its flags from the restart
// settings and gets a new identifier; it counts as one more life unless it follows a bankruptcy.
class GameStateSaveHandler final : public SaveSystem::RecordHandler<GameStateSaveHandler, GameState> {
public:
    static constexpr std::string_view SaveKey = "GameInfo";
    // Every save has one: without it, the life would load as none begun.
    static constexpr bool IsRequired = true;

    using Inject = di::Deps<GameState, di::Arg<platform::RandomSource>>;

    GameStateSaveHandler(std::shared_ptr<GameState> state, platform::RandomSource random,
                         DevelopmentTools tools = DevelopmentTools());

    GameState GetState() const { return *m_State; }
    // Without a record the game is not begun and has no identifier; a record with an empty
    // identifier gets a new one. A build without the development tools loads "DevelopmentMode" as off.
    void SetState(const std::optional<GameState>& stored);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<GameState> m_State;
    platform::RandomSource m_Random;
    DevelopmentTools m_Tools;
};

}  // namespace ProjectUtils
