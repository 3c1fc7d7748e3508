#pragma once

#include <string_view>

namespace MetaIntegration {

// Grants an item's stars once per life.
class IStarsItemProcessor {
public:
    virtual ~IStarsItemProcessor() = default;
    // action: why, as the observers hear it; empty grants them under the item's name.
    virtual void ActivateItem(std::string_view itemName, std::string_view action) = 0;
};

}  // namespace MetaIntegration
