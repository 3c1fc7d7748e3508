/*
 * Connects the resolver of best items with the list that shows them. The template sets the target
 * and the categories, the container passes the resolver to Init, and Start then fills the list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/achievements/BestItem.h"
#include "ui/achievements/BestItemsListBehaviour.h"
#include "ui/achievements/BestItemsResolver.h"

// Hands the resolver's items, filtered and ordered by the screen's categories, to the list.
class BestItemsProviderBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<BestItemsProviderBehaviour> {
public:
    static constexpr int NotFound = -1;

    using Inject = di::Deps<di::Optional<BestItemsResolver>>;
    void Init(di::Optional<BestItemsResolver> resolver) { m_Resolver = std::move(resolver); }

    // Not owned. Start does nothing while this is null.
    BestItemsListBehaviour* m_Target = nullptr;
    // Order of the cells from top to bottom; when empty, the resolver's items are shown
    // unfiltered.
    std::vector<std::string> m_Categories;

    // Static and free of engine objects, so it can be called without a component.
    static std::vector<BestItem> Arrange(const std::vector<BestItem>& items,
                                         const std::vector<std::string>& categories);

protected:
    // Reads the resolver once; experience gained later does not reach the list through this
    // component.
    void Start() override;

private:
    std::shared_ptr<BestItemsResolver> m_Resolver;
};
