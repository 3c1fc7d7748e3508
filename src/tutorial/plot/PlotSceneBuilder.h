#pragma once

#include <string_view>

#include "frame/game/ISceneBuilder.h"

namespace Tutorial::Plot {

// The intro story's scene:
//   "Canvas"                         the room (PlotTutorial, the story's driver)
//   "Canvas/Father"                  the father (Character, CharacterVisualisator, the animator
//                                    with "Father_Hit"): "Body", "Head", "LeftHand", "RightHand"
//   "Canvas/TalkBubble/Frame"        the speech bubble: "Text", "Image"; "Canvas/TalkBubble/Pop"
//   "Canvas/DreamBubble/Frame"       the dream bubble: "Text", "Image"; "Canvas/DreamBubble/Pop"
//   "Canvas/Continue"                the prompt, a tap anywhere below the bubbles goes on
//   "Canvas/Skip"                    leaves the story
class PlotSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view Scene = "PlotTutorial";

    std::string_view SceneName() const override { return Scene; }
    void Build(engine::Scene& scene) override;
};

}  // namespace Tutorial::Plot
