#pragma once

#include <memory>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/welfare/WelfareGroup.h"

namespace GameCore {

// Refills health and happiness, only when one of them ran out: a purchase fills them, a video
// gives the restoring value.
class WelfareResurrectionHandler final : public IResurrectionHandler {
public:
    WelfareResurrectionHandler(std::shared_ptr<WelfareGroup> welfare, double restoringValue);

    void OnResurrection(ResurrectionSource source) override;

private:
    std::shared_ptr<WelfareGroup> m_Welfare;
    double m_RestoringValue;
};

}  // namespace GameCore
