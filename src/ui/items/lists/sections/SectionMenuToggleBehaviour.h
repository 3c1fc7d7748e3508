#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"

namespace ItemsListView {

// The look of one tab of a section menu, on or off.
class SectionMenuToggleBehaviour final : public engine::Behaviour {
public:
    struct State {
        std::string PanelImage;
        engine::Vector2 PanelSize;
        engine::Rgba IconColor{0xFF, 0xFF, 0xFF, 0xFF};
        float IconScale = 1.0f;
    };

    engine::widgets::Image* m_Panel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    State m_ToggleOnState;
    State m_ToggleOffState;

    // The toggle's change event.
    void SetState(bool isOn);
    std::optional<bool> IsOn() const { return m_IsOn; }

protected:
    void Start() override;

private:
    void Apply(const State& state);

    std::optional<bool> m_IsOn;
};

}  // namespace ItemsListView
