#pragma once

#include <cstdint>
#include <string>

#include "platform/culture/Culture.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameBoosters {

// One booster the main screen's panel can show.
class IBoosterIndicator {
public:
    virtual ~IBoosterIndicator() = default;
    virtual const std::string& Name() const = 0;
    // The server clock is not there: the booster waits.
    virtual bool IsPaused() const = 0;
    // Zero for an unlimited booster, which the panel never shows.
    virtual platform::TimeSpan GetTimeRemain() const = 0;
    // Moves on whenever the booster changes other than by its time running down (a grant, a pause,
    // its end by other hands): a view keeps what it showed while this stands.
    virtual std::uint64_t Revision() const = 0;
    virtual void OnClick(engine::RectTransform* source) = 0;
};

}  // namespace GameBoosters
