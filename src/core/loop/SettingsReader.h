#pragma once

namespace GameView {

// The pace of the game: one game day per second of scaled time.
class SettingsReader {
public:
    static constexpr double GameDayDurationInSeconds = 1.0;

    double GetGameDayDurationInSeconds() const { return GameDayDurationInSeconds; }
};

}  // namespace GameView
