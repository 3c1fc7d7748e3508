#pragma once

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/best/JobHandlersDispatcher.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItem.h"
#include "di/Deps.h"

namespace GameCore {

// A hook of the job chain: records every job taken (granted ones too) as a candidate best job
// and tells the job handlers. Dropping or restoring a job changes no record.
class BestJobItemsProcessor final : public ICategoryItemsProcessor {
public:
    using Inject = di::Deps<JobHandlersDispatcher, BestJobInfo>;

    BestJobItemsProcessor(std::shared_ptr<JobHandlersDispatcher> dispatcher,
                          std::shared_ptr<BestJobInfo> info);

    const std::string& Category() const override { return m_Category; }
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr&) override {}
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<JobHandlersDispatcher> m_Dispatcher;
    std::shared_ptr<BestJobInfo> m_Info;
    std::string m_Category;
};

}  // namespace GameCore
