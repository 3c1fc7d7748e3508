/*
 * Refills a shared life time on resurrection with one of two amounts fixed at construction.
 */
#include "core/gameover/LifeTimeResurrectionHandler.h"

#include <memory>
#include <stdexcept>

#include "core/gameover/ResurrectionSource.h"
#include "core/welfare/LifeTime.h"

namespace GameCore {

LifeTimeResurrectionHandler::LifeTimeResurrectionHandler(std::shared_ptr<LifeTime> lifeTime,
                                                         double restoringValue, double fullRestoringValue)
    : m_LifeTime(std::move(lifeTime)),
      m_RestoringValue(restoringValue),
      m_FullRestoringValue(fullRestoringValue) {
    // Checked here because OnResurrection uses the pointer without testing it.
    if (!m_LifeTime) {
        throw std::invalid_argument("LifeTimeResurrectionHandler: the life time is required");
    }
}

void LifeTimeResurrectionHandler::OnResurrection(ResurrectionSource source) {
    if (!m_LifeTime->IsLifeOver()) {
        return;
    }
    // With a restoring value of 3 and a full one of 12, Video adds 3 and InApp adds 12.
    m_LifeTime->AddLifeEnergy(source == ResurrectionSource::InApp ? m_FullRestoringValue : m_RestoringValue);
}

}  // namespace GameCore
