#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "online/region/RegionManager.h"

namespace ProjectUtils {

struct RegionState {
    std::string Code;
};

SAVE_RECORD(RegionState, Code)

// The IP-based region, so that a start without network still knows it; written only once one is
// known. A new life keeps it.
class RegionSaver final : public SaveSystem::RecordHandler<RegionSaver, RegionState> {
public:
    static constexpr std::string_view SaveKey = "RegionInfo";

    using Inject = di::Deps<RegionManager>;
    explicit RegionSaver(std::shared_ptr<RegionManager> manager);

    std::optional<RegionState> GetState() const;
    void SetState(const std::optional<RegionState>& state);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<RegionManager> m_Manager;
};

}  // namespace ProjectUtils
