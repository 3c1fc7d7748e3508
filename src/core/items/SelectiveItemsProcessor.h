#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsProcessor.h"

namespace GameCore {

// The root chain: runs an item through the processors of its category in the order added, then
// through the default processors. Lists only grow. Each call walks its own copy of the lists,
// so a processor may send another item through the root chain while the outer walk goes on.
class SelectiveItemsProcessor final : public IItemsProcessor {
public:
    void AddProcessor(const std::string& category, std::shared_ptr<IItemsProcessor> processor);
    void AddProcessor(const std::vector<std::string>& categories,
                      const std::shared_ptr<IItemsProcessor>& processor);
    // Appends to the default list.
    void AddProcessor(std::shared_ptr<IItemsProcessor> processor);

    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr& item) override;

private:
    using List = std::vector<std::shared_ptr<IItemsProcessor>>;
    List Walk(std::string_view category) const;

    std::map<std::string, List, std::less<>> m_Processors;
    List m_DefaultProcessors;
};

}  // namespace GameCore
