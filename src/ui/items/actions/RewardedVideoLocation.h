#pragma once

#include <cstdint>

namespace ItemsView {

// The codes of the places a rewarded request comes from, as the video flow knows them; the
// item cells use the job and education ones.
enum class RewardedVideoLocation : std::int32_t {
    None = 0,
    JobSpeedUp = 4,
    EducationSpeedUp = 5,
    JobQuit = 1000,
    EducationQuit = 1001,
};

}  // namespace ItemsView
