/*
 * Adds a fixed amount of life energy to the shared life time, then posts on the dispatcher.
 */
#include "ui/alerts/lifetime/LifeTimeBooster.h"

#include "values/Assert.h"

namespace GameView {

LifeTimeBooster::LifeTimeBooster(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                 std::shared_ptr<GameCore::LifeTime> lifeTime, double value)
    : m_Dispatcher(std::move(dispatcher)), m_LifeTime(std::move(lifeTime)), m_Value(value) {
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsTrue(m_Value > 0.0);
}

void LifeTimeBooster::Activate() {
    m_LifeTime->AddLifeEnergy(m_Value);
    // Comes after the energy is added, so whatever the post sets off already sees the new amount.
    m_Dispatcher->Post();
}

}  // namespace GameView
