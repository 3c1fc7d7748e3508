/*
 * Turns the booster's value into duration text through the localization's formatter.
 */
#include "ui/alerts/lifetime/LifeTimeBoosterFormatterBehaviour.h"

#include <cstdint>

#include "values/Duration.h"

namespace GameView {

// The value is cut to whole months, so 3.7 counts as 3. Without a localization the bare number is
// returned.
std::string LifeTimeBoosterFormatterBehaviour::GetText() const {
    // Without a booster, none: zero months.
    const ProjectUtils::Duration duration =
        ProjectUtils::Duration::Months(m_Booster ? static_cast<std::uint32_t>(m_Booster->Value()) : 0u);
    if (!m_Localization) {
        return std::to_string(duration.Value);
    }
    return m_Localization->GetFormatProvider().Format(TextUtils::FormatArg(duration));
}

}  // namespace GameView
