#pragma once

#include <memory>

#include "core/items/IDependencySet.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"

namespace GameCore {

// Records the levels a held item needs in other categories.
class DependentItemsProcessor final : public IItemsProcessor {
public:
    explicit DependentItemsProcessor(std::shared_ptr<IDependencySet> dependency);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr& item) override { Activate(item); }

private:
    std::shared_ptr<IDependencySet> m_Dependency;
};

}  // namespace GameCore
