#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "di/Deps.h"

namespace GameItemsSettings {

// The job levels of the flat library found by the job names: level L exists while "JobL.1" does,
// and its last job is the highest "AdditionalJobL.n" reached counting from 1, or the highest
// "JobL.n" when the level has no additional job. Computed once.
class JobItemsInfo {
public:
    using Inject = di::Deps<Library>;

    explicit JobItemsInfo(std::shared_ptr<const Library> library);

    std::uint32_t GetMaxLevel() const { return static_cast<std::uint32_t>(m_LastItems.size()); }
    // None for level 0 or above the maximum.
    std::optional<Item> GetLastItem(std::uint32_t level) const;
    // The job categories: "Job", "AdditionalJob".
    const std::vector<std::string>& GetAllCategories() const;

private:
    std::vector<Item> m_LastItems;
};

}  // namespace GameItemsSettings
