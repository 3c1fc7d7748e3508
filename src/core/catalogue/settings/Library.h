#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Item.h"
#include "values/Library.h"

namespace GameItemsSettings {

// The flat item library by name. Names must be unique over the catalogues: a repeated one
// throws std::invalid_argument at construction. AddItems replaces records by name.
class Library final : public ProjectUtils::Library<Item> {
public:
    explicit Library(const std::vector<Item>& items);
};

// Inventory, then education, then jobs. A name already taken by an earlier record is logged and
// skipped.
std::shared_ptr<Library> CreateLibrary(const CoreItems::InventoryLibrary& inventory,
                                       const CoreItems::EducationLibrary& education,
                                       const CoreItems::JobLibrary& jobs);

}  // namespace GameItemsSettings
