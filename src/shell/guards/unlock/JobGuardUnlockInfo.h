#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/guards/JobGuardInfo.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "util/localization/Localization.h"

namespace GameView {

// "Reach job X": the tag's own text, else the general job text, with the job's title.
class JobGuardUnlockInfo final : public IGuardUnlockInfo {
public:
    static constexpr const char* FallbackKey = "GUI/JobUnlockGuardMsg";

    JobGuardUnlockInfo(std::shared_ptr<const LocalizationUtils::Localization> localization,
                       GameCore::JobGuardInfo info);

    const std::string& Name() const override { return m_Info.Tag; }
    std::optional<std::string> GetUnlockDescription() const override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    GameCore::JobGuardInfo m_Info;
};

}  // namespace GameView
