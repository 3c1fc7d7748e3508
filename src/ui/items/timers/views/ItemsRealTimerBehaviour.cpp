/*
 * Keeps a label and a target object in step with a timer. Awake adds a helper component that asks
 * for the time left and shows it through callbacks, while SetTimer and UpdateView go through
 * Refresh, which also starts or stops that helper.
 */
#include "ui/items/timers/views/ItemsRealTimerBehaviour.h"

#include <chrono>

#include <fmt/format.h>

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"
#include "values/Assert.h"

namespace TimerView {

void ItemsRealTimerBehaviour::Awake() {
    m_TimerBehaviour = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    // Both callbacks read members through this at call time, so a later SetTimer needs no new
    // registration. Without a timer the time left is zero.
    m_TimerBehaviour->SetTimer(
        [this]() {
            return m_Timer
                       ? std::chrono::duration_cast<platform::TimeSpan>(m_Timer->PeriodsRemain().ToTimeSpan())
                       : platform::TimeSpan::zero();
        },
        [this](platform::TimeSpan remain) { ShowTime(remain); });
}

void ItemsRealTimerBehaviour::SetTimer(TimerPtr timer) {
    DebugUtils::Assert::IsNotNull(timer);
    m_Timer = std::move(timer);
    Refresh();
}

void ItemsRealTimerBehaviour::UpdateView(bool) {
    Refresh();
}

void ItemsRealTimerBehaviour::Refresh() {
    bool active = m_Timer != nullptr && m_Timer->IsActive();
    if (m_Target != nullptr) {
        m_Target->SetActive(active);
    }
    if (m_Timer != nullptr) {
        ShowTime(std::chrono::duration_cast<platform::TimeSpan>(m_Timer->PeriodsRemain().ToTimeSpan()));
    }
    // The helper is null until Awake; the target and label above are updated even so, and a later
    // Refresh can start it.
    if (m_TimerBehaviour == nullptr) {
        return;
    }
    // Acts on a change of state alone, so a refresh does not restart a helper that is already
    // running.
    if (active && !m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StartTimer();
    } else if (!active && m_TimerBehaviour->IsStarted()) {
        m_TimerBehaviour->StopTimer();
    }
}

std::string ItemsRealTimerBehaviour::FormatTime(platform::TimeSpan remain) {
    // The cast drops fractions of a second: 59.9 s gives 59, shown as 00:59.
    long long total = std::chrono::duration_cast<std::chrono::seconds>(remain).count();
    if (total < 0) {
        total = 0;
    }
    // 90061 s splits into 1 day, 1 hour, 1 minute and 1 second: 1:01:01:01. Exactly 3600 s gives
    // 01:00:00, and 3599 s gives 59:59.
    long long days = total / 86400;
    long long hours = total / 3600 % 24;
    long long minutes = total / 60 % 60;
    long long seconds = total % 60;
    if (days > 0) {
        return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    }
    if (total >= 3600) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void ItemsRealTimerBehaviour::ShowTime(platform::TimeSpan remain) {
    if (m_Label == nullptr) {
        return;
    }
    std::string time = FormatTime(remain);
    // Without a format or a localization the bare time is shown.
    if (!m_Format.IsEmpty() && m_Localization != nullptr) {
        const TextUtils::FormatArg args[] = {time};
        time = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Format, args);
    }
    m_Label->SetText(std::move(time));
}

}  // namespace TimerView
