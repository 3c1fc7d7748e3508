#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "shell/ads/RewardedVideoComponent.h"

namespace Meta::UI {

// The countdown over a part whose grade is being set, with its no-internet look.
class CooldownPanel final : public engine::Behaviour {
public:
    engine::widgets::Text* m_CooldownText = nullptr;
    engine::GameObject* m_CooldownPart = nullptr;
    engine::GameObject* m_NoInternetPart = nullptr;
    // The request of the video button that shortens the countdown; the item is the grade.
    Ads::RewardedVideoComponent* m_VideoComponent = nullptr;

    // The grade the speed-up is for.
    void SetGradeName(std::string gradeKey);
    const std::string& GradeName() const { return m_GradeName; }
    void SetCooldownTime(const std::string& text);
    void SetAsDisconnected();
    bool IsDisconnected() const { return m_IsDisconnected; }

private:
    std::string m_GradeName;
    bool m_IsDisconnected = false;
};

}  // namespace Meta::UI
