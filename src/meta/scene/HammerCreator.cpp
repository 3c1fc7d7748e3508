/*
 * Hands out hammer buttons from a pool and takes them back by id. A button's own active flag marks
 * it as taken, while the map ties each id to its button and click listener. Create and Remove must
 * keep the two in step.
 */
#include "meta/scene/HammerCreator.h"

#include <algorithm>

#include "util/ui/kit/Placement.h"

namespace Meta::UI {

HammerCreator::HammerCreator(engine::GameObject& container, Factory factory)
    : m_Container(&container), m_Factory(std::move(factory)) {
    for (int i = 0; i < MadeInAdvance; ++i) {
        if (engine::widgets::Button* button = m_Factory(*m_Container)) {
            button->GetGameObject().SetActive(false);
            m_Pool.push_back(button);
        }
    }
}

Meta::RocketLogic::IHammerCreator::HammerId HammerCreator::Create(engine::Vector2 position,
                                                                  std::function<void()> onClick) {
    // A hammer in use whose object is switched off by other code would look free here and be given
    // out twice.
    const auto free = std::find_if(m_Pool.begin(), m_Pool.end(), [](engine::widgets::Button* button) {
        return !button->GetGameObject().IsActiveSelf();
    });
    engine::widgets::Button* button = free != m_Pool.end() ? *free : nullptr;
    if (!button) {
        button = m_Factory(*m_Container);
        m_Pool.push_back(button);
    }
    engine::RectTransform& rt = button->GetRectTransform();
    // The position is the hammer's centre: at (100, 60) with a size of 40 by 40, the corner goes
    // to (80, 40).
    const engine::Vector2 size = rt.GetSizeDelta();
    ScreenKit::PlaceTopLeft(button->GetGameObject(), position.X - size.X / 2.0f, position.Y - size.Y / 2.0f,
                            size.X, size.Y);
    button->GetGameObject().SetActive(true);
    // Ids are not reused with the button, so an old id cannot remove a later hammer.
    const HammerId id = m_NextId++;
    m_Active[id] = {button, button->OnClick.AddListener([onClick = std::move(onClick)] { onClick(); })};
    return id;
}

void HammerCreator::Remove(HammerId hammer) {
    const auto it = m_Active.find(hammer);
    if (it == m_Active.end()) {
        return;
    }
    // Without this the next user of the pooled button would also run the old click action.
    it->second.Button->OnClick.RemoveListener(it->second.Listener);
    it->second.Button->GetGameObject().SetActive(false);
    m_Active.erase(it);
}

engine::widgets::Button* HammerCreator::Find(HammerId hammer) const {
    const auto it = m_Active.find(hammer);
    return it == m_Active.end() ? nullptr : it->second.Button;
}

std::vector<engine::widgets::Button*> HammerCreator::ActiveHammers() const {
    std::vector<engine::widgets::Button*> buttons;
    for (const auto& [id, hammer] : m_Active) {
        buttons.push_back(hammer.Button);
    }
    return buttons;
}

}  // namespace Meta::UI
