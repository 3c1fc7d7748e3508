#pragma once

#include <memory>

#include "di/Deps.h"
#include "platform/UrlOpener.h"
#include "values/IUrlOpener.h"

namespace ProjectUtils {

// The game's opener over the platform's. An address the platform would refuse is refused here
// first, with a log line that does not repeat it (it may carry the player's details).
class DeviceUrlOpener final : public IUrlOpener {
public:
    using Inject = di::Deps<platform::IUrlOpener>;

    explicit DeviceUrlOpener(std::shared_ptr<platform::IUrlOpener> opener);

    bool Open(std::string_view url) override;

private:
    std::shared_ptr<platform::IUrlOpener> m_Opener;
};

}  // namespace ProjectUtils
