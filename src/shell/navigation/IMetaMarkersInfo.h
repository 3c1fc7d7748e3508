#pragma once

#include <string_view>

namespace GameView {

// Implemented by the rocket meta game: what the "Meta" marker of the main screen asks of the
// spaceport and the rocket's quests. Without the meta game the marker stays off.
class IMetaMarkersInfo {
public:
    static constexpr std::string_view MarkerName = "Meta";

    virtual ~IMetaMarkersInfo() = default;
    virtual bool IsBuildingAvailable() const = 0;
    virtual bool IsBuildingFinished() const = 0;
    virtual bool IsBuildingConfirmed() const = 0;
    virtual bool HasAvailableNewQuests() const = 0;
};

}  // namespace GameView
