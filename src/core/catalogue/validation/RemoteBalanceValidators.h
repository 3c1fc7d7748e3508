#pragma once

#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "core/catalogue/validation/CatalogueRemoteBalanceValidator.h"

namespace CoreItems {

using JobRemoteBalanceValidator = CatalogueRemoteBalanceValidator<JobItemsReader, JobItemPtr>;
using InventoryRemoteBalanceValidator =
    CatalogueRemoteBalanceValidator<InventoryItemsReader, InventoryItemPtr>;
using EducationRemoteBalanceValidator =
    CatalogueRemoteBalanceValidator<EducationItemsReader, EducationItemPtr>;
// One per modifier table, named at binding.
using JobModifiersRemoteBalanceValidator =
    CatalogueRemoteBalanceValidator<JobItemsModifiersReader, JobItemModificator>;

}  // namespace CoreItems
