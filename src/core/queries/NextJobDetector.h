#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"

namespace GameCore {

// The career position of the character: the held job furthest along the job table is the
// current one, and the next and previous jobs are its neighbouring rows. The current row is
// worked out again whenever the library or the inventory has changed since it last was (the
// screens ask many times a day).
class NextJobDetector {
public:
    static constexpr int NotFound = -1;

    using Inject = di::Deps<CoreItems::JobLibrary, Inventory>;

    NextJobDetector(std::shared_ptr<const CoreItems::JobLibrary> library,
                    std::shared_ptr<const Inventory> inventory);

    // The greatest table order among the held jobs (main or additional), NotFound for none.
    int GetCurrentJobOrder() const;
    // Null when no job is held.
    CoreItems::JobItemPtr GetCurrentJob() const;
    std::string GetCurrentJobName() const;

    // The first job when none is held; null after the last job.
    CoreItems::JobItemPtr GetNextJob() const;
    std::string GetNextJobName() const;
    // 0 when no job is held, NotFound after the last job.
    int GetNextJobOrder() const;

    // Null when the current job is the first row or no job is held.
    CoreItems::JobItemPtr GetPrevJob() const;
    // The nearest earlier row that is not an additional job; null when none.
    CoreItems::JobItemPtr GetPrevMainJob() const;

    // 0-based sections (level - 1); a missing job reads as the last job of the table.
    int GetCurrentJobSection() const;
    int GetNextJobSection() const;
    int GetPrevJobSection() const;

private:
    CoreItems::JobItemPtr GetJob(int order) const;
    int GetSection(const CoreItems::JobItemPtr& job) const;

    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::shared_ptr<const Inventory> m_Inventory;
    struct Known {
        std::uint64_t Library = 0;
        std::uint64_t Inventory = 0;
        int Order = NotFound;
    };
    mutable std::optional<Known> m_Current;
};

}  // namespace GameCore
