/*
 * Declares a view that counts down between refreshes instead of waiting for the next one. It
 * receives localization through Init and its timer through SetTimer, and a helper component made
 * in Awake drives the ticking. The target, the label and the format are each optional.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "platform/culture/Culture.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/ITimerComponent.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace TimerView {

// Shows a real-time timer to the second: days:hh:mm:ss, hh:mm:ss or mm:ss.
class ItemsRealTimerBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::IUpdateComponent,
                                      public ITimerComponent,
                                      public ProjectUtils::Injectable<ItemsRealTimerBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    // Active just while the timer is; null when nothing is to be toggled.
    engine::GameObject* m_Target = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    // Wraps the formatted time, which is its single argument; when empty, the time is shown as it
    // is.
    LocalizationUtils::LocalizedText m_Format;

    // A timer must be given.
    void SetTimer(TimerPtr timer) override;
    void UpdateView(bool animated) override;

    // Needs no instance state. Negative spans are treated as zero and give 00:00.
    static std::string FormatTime(platform::TimeSpan remain);

protected:
    void Awake() override;

private:
    void Refresh();
    void ShowTime(platform::TimeSpan remain);

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    // Not owned through this pointer: it refers to the component added to the same object in
    // Awake, and is null before that.
    ProjectUtils::TimerBehaviour* m_TimerBehaviour = nullptr;
    TimerPtr m_Timer;
};

}  // namespace TimerView
