#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/welfare/services/IService.h"

namespace WelfareSystem {

// The welfare services as the screens list them; bound by the welfare services feature.
class IServiceLibrary {
public:
    virtual ~IServiceLibrary() = default;
    // The category's services of the section, in table order.
    virtual std::vector<ServicePtr> GetServices(std::string_view category,
                                                std::string_view section) const = 0;
    // In the order they first appear in the table.
    virtual std::vector<std::string> GetCategories() const = 0;
};

}  // namespace WelfareSystem
