#pragma once

#include <memory>
#include <string_view>

#include "core/items/IItemsNameProcessor.h"

namespace ProjectUtils {
class UpdateDispatcher;
}  // namespace ProjectUtils

namespace GameCore {

// The bound name processor: the screens are refreshed after every call.
class PostingItemsNameProcessor final : public IItemsNameProcessor {
public:
    PostingItemsNameProcessor(std::shared_ptr<IItemsNameProcessor> inner,
                              std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);
    void Activate(std::string_view itemName) override;
    void Deactivate(std::string_view itemName) override;

private:
    std::shared_ptr<IItemsNameProcessor> m_Inner;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameCore
