#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/experience/Experience.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"

namespace GameCore {

struct ExperienceEntry {
    std::string Name;
    std::uint32_t Periods = 0;
};

struct ExperienceState {
    std::vector<ExperienceEntry> Experience;
};

SAVE_RECORD(ExperienceEntry, Name, Periods)
SAVE_RECORD(ExperienceState, Experience)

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
