#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerEnterHandler.h"
#include "engine/widgets/pointer/IPointerExitHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"

namespace Tutorial {

// Catches every pointer over the overlay. Only a tap that starts and ends on the awaited control
// gets through (and clicks it when asked to); with no control awaited any tap completes the wait.
class TutorialBlockerBehaviour final : public engine::Behaviour,
                                       public engine::widgets::IPointerDownHandler,
                                       public engine::widgets::IPointerUpHandler,
                                       public engine::widgets::IPointerEnterHandler,
                                       public engine::widgets::IPointerExitHandler {
public:
    // Replaces an earlier wait, which then never completes.
    void SetTarget(engine::widgets::Selectable* target, std::function<void()> completion,
                   bool activateTarget);
    void Reset();
    bool HasWait() const { return static_cast<bool>(m_Completion); }

    void OnPointerDown(const engine::widgets::PointerEventData& e) override;
    void OnPointerUp(const engine::widgets::PointerEventData& e) override;
    void OnPointerEnter(const engine::widgets::PointerEventData& e) override;
    void OnPointerExit(const engine::widgets::PointerEventData& e) override;

private:
    engine::widgets::Selectable* Target() const;
    bool IsHit(const engine::widgets::PointerEventData& e) const;

    engine::widgets::Selectable* m_Target = nullptr;
    std::weak_ptr<void> m_TargetLifetime;
    std::function<void()> m_Completion;
    bool m_ActivateTarget = false;
    bool m_Pressed = false;
};

}  // namespace Tutorial
