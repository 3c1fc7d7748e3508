#pragma once

#include <memory>

#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/timers/ISpeedUp.h"
#include "util/views/ValueProviderBehaviour.h"

namespace TimerView {

// Whether a speed-up is offered, and the hook of its button.
class SpeedUpBehaviour final
    : public ItemsView::DispatcherObserver<SpeedUpBehaviour, ProjectUtils::ValueProviderBehaviour<bool>> {
public:
    void SetSpeedUp(std::shared_ptr<ISpeedUp> speedUp);
    bool GetValue() override { return m_SpeedUp != nullptr && m_SpeedUp->IsAvailable(); }
    void SpeedUp();

private:
    std::shared_ptr<ISpeedUp> m_SpeedUp;
};

}  // namespace TimerView
