/*
 * Numbers the effects; SoundController::PlaySound compares these values to find the entry to play.
 */
#pragma once

namespace Quenby::Audio {

enum class SoundName {
    Alert = 0,
    Click = 1,
    EducationEvent = 2,
    Item = 3,
    Item_lost = 4,
    Reward_add = 5,
    Screen_change = 6,
    Welfare = 7,
    CasinoBet = 8,
    CasinoLose = 9,
    CasinoWin = 10,
};

}  // namespace Quenby::Audio
