/*
 * Declares an items processor whose category, event name and parameter name are all chosen by
 * whoever creates it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/experience/Experience.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// One event for each course taken that is not finished yet (not bound in the game).
class EducationStatisticsItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    // Throws if the experience is null or the event or argument name is empty. A missing reporter
    // is accepted and makes Activate do nothing.
    EducationStatisticsItemsProcessor(di::Optional<IReporter> reporter,
                                      std::shared_ptr<const GameCore::Experience> experience,
                                      std::string category, std::string eventName, std::string argName);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    // Restored items are not reported; only Activate logs.
    void Restore(const GameCore::ItemPtr&) override {}

private:
    di::Optional<IReporter> m_Reporter;
    std::shared_ptr<const GameCore::Experience> m_Experience;
    // Stored as a string because Category() returns a reference to it.
    std::string m_Category;
    std::string m_EventName;
    std::string m_ArgName;
};

}  // namespace Statistics
