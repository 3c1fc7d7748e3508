#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/welfare/services/IServiceActivator.h"
#include "core/welfare/services/IServiceLibrary.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace Tutorial {

// Whether a health or happiness service can be taken now, for the welfare lessons.
class WelfareItemsInfo {
public:
    // The sections the services are listed in.
    static constexpr std::array<std::string_view, 2> Sections{"Video", "Main"};

    using Inject = di::Deps<di::Optional<WelfareSystem::IServiceActivator>,
                            di::Optional<WelfareSystem::IServiceLibrary>>;
    WelfareItemsInfo(std::shared_ptr<const WelfareSystem::IServiceActivator> activator,
                     std::shared_ptr<const WelfareSystem::IServiceLibrary> library);

    // False for a name the services do not have.
    bool CouldBeActivated(std::string_view itemName) const;

private:
    WelfareSystem::ServicePtr Find(std::string_view itemName) const;

    std::shared_ptr<const WelfareSystem::IServiceActivator> m_Activator;
    std::shared_ptr<const WelfareSystem::IServiceLibrary> m_Library;
};

}  // namespace Tutorial
