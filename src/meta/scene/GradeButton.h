#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/culture/Culture.h"

namespace Meta::UI {

// One grade in the grade panel: its picture, title, price in stars and the time it takes.
class GradeButton final : public engine::Behaviour {
public:
    static constexpr float SelectedScale = 1.3f;
    static constexpr float ScaleSeconds = 0.3f;

    engine::widgets::Button* m_Button = nullptr;
    engine::widgets::Image* m_ElementIcon = nullptr;
    engine::widgets::Image* m_CurrencyIcon = nullptr;
    engine::widgets::Text* m_TimeText = nullptr;
    engine::widgets::Text* m_CostText = nullptr;
    engine::widgets::Text* m_TitleText = nullptr;
    engine::GameObject* m_Glow = nullptr;

    // A grade still to buy.
    void Init(std::string key, std::string name, std::string icon, std::int32_t cost,
              platform::TimeSpan cooldown, engine::Rgba colour);
    // A grade bought before: no price, no time.
    void Init(std::string key, std::string name, std::string icon);
    void SelectButton();
    void DeselectButton();

    const std::string& ReturnedKey() const { return m_Key; }
    const std::string& GradeName() const { return m_Name; }
    std::string Cooldown() const;
    bool IsSelected() const { return m_IsSelected; }

    // Hours, minutes and seconds above zero, as "2h 5m"; days are not shown.
    static std::string CooldownText(platform::TimeSpan cooldown);

    engine::Event<GradeButton*> OnClickItem;

protected:
    void Awake() override;

private:
    void Scale(float to);
    void Describe(std::string key, std::string name, std::string icon);

    std::string m_Key;
    std::string m_Name;
    bool m_IsSelected = false;
    engine::tween::Tween m_Scale;
};

}  // namespace Meta::UI
