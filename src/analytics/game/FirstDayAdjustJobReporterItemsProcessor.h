/*
 * Declares an items processor for the job category that reports activations to Adjust and ignores
 * deactivated and restored items.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "analytics/services/AdjustService.h"
#include "core/items/ICategoryItemsProcessor.h"

namespace Statistics {

// An attribution event for each listed job taken, by its lower-case milestone name (not bound).
class FirstDayAdjustJobReporterItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    // These are finished lookup names, prefix included and in lower case. Activate searches the
    // token map and not this list.
    static constexpr std::string_view Events[] = {"get_additionaljob1.4", "get_job4.5", "get_job5.5",
                                                  "get_job2.4", "get_job6.4"};
    using Tokens = std::map<std::string, std::string, std::less<>>;

    // The service may be null, in which case Activate returns early.
    FirstDayAdjustJobReporterItemsProcessor(std::shared_ptr<AdjustService> adjustService, Tokens tokens);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    Tokens m_Tokens;
    // Set once in the constructor and kept as a member, since Category() hands out a reference to
    // it.
    std::string m_Category;
};

}  // namespace Statistics
