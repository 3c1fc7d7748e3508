/*
 * Reads health and happiness from the welfare group and sends each as a fraction on its own event,
 * with 0 for both when there is no group.
 */
#include "ui/topbar/WelfareProviderBehaviour.h"

#include <utility>

namespace GameView {

void WelfareProviderBehaviour::Init(di::Optional<GameCore::WelfareGroup> welfare,
                                    std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Welfare = std::move(welfare);
    m_Dispatcher = std::move(dispatcher);
}

void WelfareProviderBehaviour::UpdateView(bool animated) {
    const float health = m_Welfare ? static_cast<float>(m_Welfare->Health()->Value01()) : 0.0f;
    const float happiness = m_Welfare ? static_cast<float>(m_Welfare->Happiness()->Value01()) : 0.0f;
    // Health goes out before happiness, in an order the tests check.
    m_OnHealthChanged.Invoke(health, animated);
    m_OnHappinessChanged.Invoke(happiness, animated);
}

}  // namespace GameView
