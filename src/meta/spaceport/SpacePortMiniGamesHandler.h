#pragma once

#include <functional>

#include "meta/spaceport/ISpacePortHandler.h"

namespace SpacePortDialog {

// Opens the stars two-cards game once the spaceport is confirmed. Not installed; the game is
// handed in as an action, since the mini-games stand beside the rocket.
class SpacePortMiniGamesHandler final : public ISpacePortHandler {
public:
    static constexpr const char* GameName = "TwoCardsStars";

    explicit SpacePortMiniGamesHandler(std::function<void(const char*)> unlock)
        : m_Unlock(std::move(unlock)) {}

    void OnStartBuilding() override {}
    void OnFinishBuilding() override {
        if (m_Unlock) {
            m_Unlock(GameName);
        }
    }

private:
    std::function<void(const char*)> m_Unlock;
};

}  // namespace SpacePortDialog
