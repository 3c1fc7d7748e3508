#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/experience/Experience.h"
#include "core/experience/ExperienceState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the months per item under "Experience". Every new life, a bankruptcy too, starts with
// none.
class ExperienceSaveHandler final : public SaveSystem::RecordHandler<ExperienceSaveHandler, ExperienceState> {
public:
    static constexpr std::string_view SaveKey = "Experience";

    using Inject = di::Deps<Experience>;

    explicit ExperienceSaveHandler(std::shared_ptr<Experience> experience);

    ExperienceState GetState() const;
    // Replaces the whole record; entries of 0 months store nothing.
    void SetState(const std::optional<ExperienceState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<Experience> m_Experience;
};

}  // namespace GameCore
