/*
 * Declares the visualisator that matches lamps to parts by sprite name, together with the lamp lit
 * for each part and the handler ids needed to stop listening. The raw part pointers used as map
 * keys stay valid because m_Parts shares ownership of the parts.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "meta/scene/BaseVisualisator.h"
#include "meta/scene/DisplayedRocketPart.h"
#include "meta/scene/EngineOnVisualisatorInfo.h"
#include "meta/scene/ISwitchedPart.h"

namespace Meta::UI {

// The engine start: once done, lamps light on the parts whose pictures have one.
class EngineOnVisualisator final : public BaseVisualisator, public ISwitchedPart {
public:
    EngineOnVisualisator(EngineOnVisualisatorInfo info,
                         std::vector<std::shared_ptr<DisplayedRocketPart>> parts,
                         std::shared_ptr<CooldownsPool> pool);
    ~EngineOnVisualisator() override;
    // Copying is barred because the handlers in the parts capture this object's address.
    EngineOnVisualisator(const EngineOnVisualisator&) = delete;
    EngineOnVisualisator& operator=(const EngineOnVisualisator&) = delete;

    void SetGrade(const std::string& gradeKey, bool showBuildAnimation) override;
    void SetTemporaryGrade(const std::string&, platform::TimeSpan) override {}
    void ReturnSelectedGrade() override {}
    // The design value itself is not used; the call only makes the lamps be matched again.
    void SetRocketDesign(RocketDesign design) override;
    engine::Vector2 HammerPosition() const override { return m_Info.HammerPosition; }
    const std::string& ElementKey() const { return m_Info.Key; }

private:
    void UpdateAllLamps();
    void UpdateLamp(DisplayedRocketPart* part);

    // m_Lamps keeps addresses of entries in its HighlightedSprites, so that list must not be
    // resized or reordered while lamps are lit.
    EngineOnVisualisatorInfo m_Info;
    // Entries must not be null, as they are dereferenced without a check.
    std::vector<std::shared_ptr<DisplayedRocketPart>> m_Parts;
    std::map<DisplayedRocketPart*, const HighlightedSpriteInfo*> m_Lamps;
    std::map<DisplayedRocketPart*, ServerCooldown::Notice<DisplayedRocketPart*>::HandlerId> m_Listeners;
};

}  // namespace Meta::UI
