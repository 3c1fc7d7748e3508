#pragma once

#include <cstdint>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
namespace widgets {
class Image;
}
}  // namespace engine

namespace GameView {

// A full-screen waiting overlay raised by whoever waits for something slow; requests are counted.
class ILoadIndicator {
public:
    virtual ~ILoadIndicator() = default;
    // invisible: block input but show nothing.
    virtual void Show(bool invisible) = 0;
    virtual void Hide() = 0;
};

// The overlay a scene attaches: its background image and spinner.
class LoadIndicatorBehaviour final : public engine::Behaviour {
public:
    void ShowOverlay(bool invisible);
    void HideOverlay();

    engine::widgets::Image* m_Background = nullptr;
    float m_BackgroundOpacity = 0.5f;
    engine::GameObject* m_Animation = nullptr;
};

// One for the whole game; the overlay shows with the first open request and goes with the last.
class DefaultLoadIndicator final : public ILoadIndicator {
public:
    using Interfaces = di::Types<ILoadIndicator>;

    void Show(bool invisible) override;
    // An unmatched Hide is ignored: the count never goes below zero, so a later Show still shows.
    void Hide() override;

    LoadIndicatorBehaviour* Behaviour() const { return m_Behaviour; }
    // Attaching or detaching leaves the count as it is.
    void SetBehaviour(LoadIndicatorBehaviour* behaviour) { m_Behaviour = behaviour; }
    std::int32_t ShowCounters() const { return m_ShowCounters; }

private:
    LoadIndicatorBehaviour* m_Behaviour = nullptr;
    std::int32_t m_ShowCounters = 0;
};

}  // namespace GameView
