#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/best/BestJobInfo.h"
#include "core/best/BestJobState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the best jobs under "BestJob". Loading also counts the jobs of the saved items, so a
// save written before this record existed still gets its best job. A new life forgets only this
// life's record.
class BestJobSaveHandler final : public SaveSystem::RecordHandler<BestJobSaveHandler, BestJobState> {
public:
    static constexpr std::string_view SaveKey = "BestJob";

    using Inject = di::Deps<BestJobInfo>;

    explicit BestJobSaveHandler(std::shared_ptr<BestJobInfo> info);

    BestJobState GetState() const { return m_Info->GetState(); }
    void SetState(const std::optional<BestJobState>& state);
    // Then counts the jobs of the saved items.
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<BestJobInfo> m_Info;
};

}  // namespace GameCore
