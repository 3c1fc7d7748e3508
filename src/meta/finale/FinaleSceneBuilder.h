#pragma once

#include <string_view>

#include "frame/game/ISceneBuilder.h"

namespace FinaleScene {

// The finale: the player's rocket flies through the frames and lands, then the characters, the
// offer of the maker's other game and the way on to a new life come in.
//   "Canvas"                               the film (FinaleSceneAnimationBehaviour)
//   "Canvas/World"                         what shakes (ViewCamera)
//   "Canvas/World/Background"              the frame's background
//   "Canvas/World/Rocket/<part>"           a part's picture, as in the meta scene
//   "Canvas/World/Rocket/FlightFlame"      on the way
//   "Canvas/World/Rocket/LandingFlame"     the landing's particles
//   "Canvas/Characters"                    "Title", "Astronaut", "Friend", "CrossPromo/Button",
//                                          "NewLifeButton"
class FinaleSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view SceneName_ = "Finale";

    std::string_view SceneName() const override { return SceneName_; }
    void Build(engine::Scene& scene) override;
};

}  // namespace FinaleScene
