#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/activators/IRocketPart.h"
#include "meta/scene/BaseVisualisator.h"
#include "meta/scene/DisplayedRocketPart.h"
#include "meta/scene/ISwitchedPart.h"
#include "meta/scene/MetaAnimator.h"
#include "meta/scene/RocketPartVisualisatorInfo.h"
#include "meta/scene/ZoomAnimation.h"

namespace Meta::UI {

// A rocket part: its selected grade's picture in the design shown, a zoomed preview of another
// grade, and the mast's build animation the first time it is built.
class RocketPartVisualisator final : public BaseVisualisator,
                                     public Meta::RocketLogic::IRocketPart,
                                     public ISwitchedPart {
public:
    static constexpr const char* ExteriorSuffix = "_ext";
    static constexpr const char* InteriorSuffix = "_int";

    // animator may be absent: every build then completes at once.
    RocketPartVisualisator(RocketPartVisualisatorInfo info, MetaAnimator* animator, engine::Vector2 zoomPoint,
                           std::shared_ptr<CooldownsPool> pool);
    ~RocketPartVisualisator() override;
    RocketPartVisualisator(const RocketPartVisualisator&) = delete;
    RocketPartVisualisator& operator=(const RocketPartVisualisator&) = delete;

    bool CanBeDisplayedInCurrentDesign() const override;
    void AllowToShowSilhouette(bool isAllowed);
    void SetRocketDesign(RocketDesign design) override;

    void SetGrade(const std::string& gradeKey, bool showBuildAnimation) override;
    void SetTemporaryGrade(const std::string& gradeKey, platform::TimeSpan cooldown) override;
    void ReturnSelectedGrade() override;
    engine::Vector2 HammerPosition() const override { return m_Info.HammerPosition; }

    const std::string& ElementKey() const { return m_Info.Key; }
    const RocketPartVisualisatorInfo& Info() const { return m_Info; }
    std::vector<std::shared_ptr<DisplayedRocketPart>>& DisplayedParts() { return m_DisplayedParts; }
    RocketDesign CurrentDesign() const { return m_Design; }
    bool IsZoomed() const { return m_IsZoomed; }
    // The picture a grade takes in the design shown; empty when the part is not seen in it.
    std::string SpriteFor(const std::string& gradeKey) const;

private:
    void Show(const std::string& gradeKey);
    void ZoomIn();
    void ZoomOut();
    void Complete();

    RocketPartVisualisatorInfo m_Info;
    std::vector<std::shared_ptr<DisplayedRocketPart>> m_DisplayedParts;
    MetaAnimator* m_Animator;
    std::vector<ZoomAnimation> m_ZoomAnimations;
    bool m_IsZoomed = false;
    RocketDesign m_Design = RocketDesign::Exterior;
    std::string m_LoadedSprite;
    std::optional<ServerCooldown::Notice<>::HandlerId> m_MastListener;
};

}  // namespace Meta::UI
