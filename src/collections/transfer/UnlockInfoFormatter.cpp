#include "collections/transfer/UnlockInfoFormatter.h"

#include <optional>
#include <utility>

#include "values/Assert.h"

namespace GameCollection {

UnlockInfoFormatter::UnlockInfoFormatter(LocalizationUtils::LocalizedFormat format,
                                         std::shared_ptr<const CarsUnlockInfo> unlockInfo,
                                         di::Optional<RewardSystem::IItemTitles> titles)
    : m_Format(std::move(format)), m_UnlockInfo(std::move(unlockInfo)), m_Titles(std::move(titles)) {
    DebugUtils::Assert::IsNotNull(m_UnlockInfo);
}

std::string UnlockInfoFormatter::Print(std::string_view itemName) const {
    const std::optional<std::string> job = m_UnlockInfo->GetRequiredJobName(itemName);
    if (!job) {
        return {};
    }
    std::optional<std::string> title = m_Titles ? m_Titles->GetTitle(*job) : std::nullopt;
    return m_Format.ToString({TextUtils::FormatArg(title.value_or(*job))});
}

}  // namespace GameCollection
