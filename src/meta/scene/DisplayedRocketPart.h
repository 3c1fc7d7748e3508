#pragma once

#include <string>

#include "meta/scene/DisplayedRocketPartInfo.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

// One displayed section of a part: its picture, or its silhouette while nothing is built there.
class DisplayedRocketPart {
public:
    explicit DisplayedRocketPart(DisplayedRocketPartInfo info);

    // An empty name takes the picture away.
    void SetSprite(std::string sprite);
    void AllowToShowSilhouette(bool isAllowed);
    void SetAvailableInDesign(bool isAvailable);

    const std::string& SpriteName() const { return m_Sprite; }
    const DisplayedRocketPartInfo& Info() const { return m_Info; }
    ServerCooldown::Notice<DisplayedRocketPart*>& OnSpriteChange() { return m_OnSpriteChange; }

private:
    void UpdateRenderers();

    DisplayedRocketPartInfo m_Info;
    std::string m_Sprite;
    bool m_SilhouetteAllowed = false;
    bool m_AvailableInDesign = false;
    ServerCooldown::Notice<DisplayedRocketPart*> m_OnSpriteChange;
};

}  // namespace Meta::UI
