#pragma once

#include <memory>
#include <string_view>

#include "core/best/BestJobInfo.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

// Keeps the best jobs under "BestJob". Loading also counts the jobs of the saved items, so a
// save written before this record existed still gets its best job. A new life forgets only this
// life's record.
class BestJobSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "BestJob";

    using Inject = di::Deps<BestJobInfo>;

    explicit BestJobSaveHandler(std::shared_ptr<BestJobInfo> info);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<BestJobInfo> m_Info;
};

}  // namespace GameCore
