#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"

namespace GameView {

// Every bound unlock info by name.
class GuardUnlockInfo {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IGuardUnlockInfo>>>;
    // Two infos of one name throw std::invalid_argument.
    explicit GuardUnlockInfo(std::vector<std::shared_ptr<IGuardUnlockInfo>> infos);

    std::optional<std::string> GetUnlockDescription(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<IGuardUnlockInfo>, std::less<>> m_Infos;
};

}  // namespace GameView
