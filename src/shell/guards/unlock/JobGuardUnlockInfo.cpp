/*
 * Builds the text from the localization at each call, the tag's own key first.
 */
#include "shell/guards/unlock/JobGuardUnlockInfo.h"

#include <utility>

#include "values/Assert.h"

namespace GameView {

JobGuardUnlockInfo::JobGuardUnlockInfo(std::shared_ptr<const LocalizationUtils::Localization> localization,
                                       GameCore::JobGuardInfo info)
    : m_Localization(std::move(localization)), m_Info(std::move(info)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

std::optional<std::string> JobGuardUnlockInfo::GetUnlockDescription() const {
    // A job without a title appears under its raw name, such as "Job3.1".
    const std::string job =
        m_Localization->Translate("ItemsTitles/" + m_Info.JobName).value_or(m_Info.JobName);
    const TextUtils::NamedArg argument{"Job", TextUtils::FormatArg(job)};
    // The tag "Bank" gives the key "GUI/BankGuardMsg".
    if (auto text = m_Localization->Format("GUI/" + m_Info.Tag + "GuardMsg", {argument})) {
        return text;
    }
    // Gives nullopt when the general text is missing too.
    return m_Localization->Format(FallbackKey, {argument});
}

}  // namespace GameView
