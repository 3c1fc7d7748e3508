/*
 * Declares a view that redraws when it is given a timer or told to update, with no ticking of its
 * own. Localization arrives through Init, and the label stays untouched until then. The timer may
 * be null, which hides the target.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/ITimerComponent.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"

namespace TimerView {

// Shows a timer in months or days: the target while it runs, the label with its time left.
class ItemsTimerBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::IUpdateComponent,
                                  public ITimerComponent,
                                  public ProjectUtils::Injectable<ItemsTimerBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    // The target and the label are independent: either may be null, and the other is still
    // updated.
    engine::GameObject* m_Target = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    // Receives the remaining periods as a duration, not as ready text, so the wording of the unit
    // is left to the formatting.
    LocalizationUtils::LocalizedText m_Format;

    void SetTimer(TimerPtr timer) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    TimerPtr m_Timer;
};

}  // namespace TimerView
