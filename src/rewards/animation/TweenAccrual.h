#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "rewards/animation/MagicDustBehaviour.h"
#include "rewards/animation/TicketReaction.h"
#include "util/ui/ObjectLink.h"

namespace RewardSystem {

// Icons that fly one after another from a start point to a destination point, each in an arc
// with a swell and a swing, the destination bumping as each lands. The points may move while the
// icons fly: every frame the icons are placed between where the points are now.
class TweenAccrual : public engine::Behaviour {
public:
    // The seconds an icon flies, and between two icons' starts.
    static constexpr float IconDuration = 1.0f;
    static constexpr float IconInterval = 0.1f;
    // The length the template's offsets are given in: a tenth of the canvas height.
    static constexpr float Unit = 84.4f;

    using Step = std::function<void(bool isLast)>;

    engine::RectTransform* Origin = nullptr;
    engine::RectTransform* m_Target1 = nullptr;
    std::vector<engine::RectTransform*> Icons;

    // How many icons fly out of those given; every one unless a kind says otherwise.
    void Play(std::size_t count, Step step);
    // The counter that bumps as an icon lands; may be none.
    void SetReaction(TicketReaction* reaction) {
        m_Reaction = ProjectUtils::ObjectLink(reaction ? &reaction->GetGameObject() : nullptr);
    }
    bool IsPlaying() const { return m_Tween.IsActive(); }

protected:
    struct Track {
        // +1: the first move goes outward (coins), -1: toward the middle (stars).
        float Outward = 1.0f;
        float Dip = 0.25f;
        float EndScale = 1.0f;
        bool Dust = false;
    };
    explicit TweenAccrual(Track track) : m_Track(track) {}

    void LateUpdate(float) override { PlaceIcons(); }
    void OnDisable() override { m_Tween.Kill(); }

    // For the dust of the stars.
    MagicDustBehaviour* Dust = nullptr;

private:
    struct IconState {
        engine::RectTransform* Icon = nullptr;
        float Side = 1.0f;
        float Dip = 0.0f;
        float X1 = 0.0f, X2 = 0.0f, Y1 = 0.0f, Y2 = 0.0f;
        float Rotation = 0.0f;
        bool Flying = false;
    };

    void PlaceIcons();
    void PlayDust();
    void Land(IconState& state);

    Track m_Track;
    std::vector<std::unique_ptr<IconState>> m_States;
    ProjectUtils::ObjectLink m_Reaction;
    engine::tween::Sequence m_Tween;
};

}  // namespace RewardSystem
