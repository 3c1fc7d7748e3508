#pragma once

#include <string>

#include "meta/scene/BotMenuButton.h"
#include "meta/scene/RocketDesign.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

// Switches the rocket between its outside and its inside.
class DesignButton final : public BotMenuButton {
public:
    std::string m_InteriorIcon;
    std::string m_ExteriorIcon;
    // The two localized captions; the one of the design shown is on.
    engine::widgets::Text* m_InteriorText = nullptr;
    engine::widgets::Text* m_ExteriorText = nullptr;

    void SwitchIcon(RocketDesign design);
    ServerCooldown::Notice<>& OnDesignButtonClick() { return m_OnClick; }

protected:
    void ButtonAction() override { m_OnClick.Raise(); }

private:
    void ShowCaption(bool interior);

    ServerCooldown::Notice<> m_OnClick;
};

}  // namespace Meta::UI
