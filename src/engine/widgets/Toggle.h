#pragma once

#include "engine/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"

namespace engine::widgets {

class ToggleGroup;

// On or off, flipped by a click; its check graphic is shown while on. In a group, turning one on
// turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return m_Graphic; }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* GetGroup() const { return m_Group; }
    void SetGroup(ToggleGroup* group);

    Event<bool> OnValueChanged;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_IsOn = false;
    Graphic* m_Graphic = nullptr;
    ToggleGroup* m_Group = nullptr;
};

}  // namespace engine::widgets
