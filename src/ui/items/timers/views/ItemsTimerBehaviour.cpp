/*
 * Stores the timer and redraws from it at once, and again on each UpdateView.
 */
#include "ui/items/timers/views/ItemsTimerBehaviour.h"

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace TimerView {

void ItemsTimerBehaviour::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    UpdateView(false);
}

void ItemsTimerBehaviour::UpdateView(bool) {
    if (m_Target != nullptr) {
        m_Target->SetActive(m_Timer != nullptr && m_Timer->IsActive());
    }
    if (m_Label != nullptr && m_Localization != nullptr) {
        // With no timer the format still runs, with an empty argument. An inactive timer still
        // supplies its remaining periods.
        const TextUtils::FormatArg args[] = {m_Timer ? TextUtils::FormatArg(m_Timer->PeriodsRemain())
                                                     : TextUtils::FormatArg()};
        m_Label->SetText(LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Format, args));
    }
}

}  // namespace TimerView
