#pragma once

#include <string>

#include "core/items/ICategoryItemsProcessor.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// One event with the item's name for every item of its category that is taken.
class StatisticsItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    StatisticsItemsProcessor(di::Optional<IReporter> reporter, std::string category, std::string eventName,
                             std::string argName);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    di::Optional<IReporter> m_Reporter;
    std::string m_Category;
    std::string m_EventName;
    std::string m_ArgName;
};

}  // namespace Statistics
