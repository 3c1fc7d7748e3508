#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/Library.h"
#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/NextJobInfo.h"

namespace Markers {

// While the next job is out of reach: the items of the levels it asks that are not held yet, their
// categories, and the course it asks unless it is being studied.
class RequirementMarkersSet final : public IMarkersSet {
public:
    RequirementMarkersSet(std::shared_ptr<const NextJobInfo> nextJob,
                          std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                          std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                          std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
                          std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                          std::shared_ptr<const GameCore::ItemsStateResolver> itemsStateResolver,
                          bool itemsShouldBeAvailable = false);
    bool IsMarked(std::string_view name) const override;
    // What is marked is an item or a level the next job asks for and that is not held yet: neither
    // the coins nor the months alone change that (while it is missing, the job cannot be taken).
    bool Follows(std::string_view, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }

private:
    bool IsFulfilled(std::string_view category, std::uint32_t level) const;
    bool IsInProgress(std::string_view category, std::uint32_t level) const;
    bool IsAvailable(std::string_view name) const;

    std::shared_ptr<const NextJobInfo> m_NextJob;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<const CoreItems::EducationLibrary> m_EducationLibrary;
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
    bool m_ItemsShouldBeAvailable;
};

}  // namespace Markers
