#pragma once

#include <memory>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/welfare/LifeTime.h"

namespace GameCore {

// Gives life energy back, only when the life is over: a video the small amount, a purchase the
// full one (months).
class LifeTimeResurrectionHandler final : public IResurrectionHandler {
public:
    LifeTimeResurrectionHandler(std::shared_ptr<LifeTime> lifeTime, double restoringValue,
                                double fullRestoringValue);

    void OnResurrection(ResurrectionSource source) override;

private:
    std::shared_ptr<LifeTime> m_LifeTime;
    double m_RestoringValue;
    double m_FullRestoringValue;
};

}  // namespace GameCore
