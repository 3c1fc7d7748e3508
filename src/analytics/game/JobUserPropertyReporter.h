/*
 * Declares an items processor bound to the job category that keeps a user property at the name of
 * the job last activated.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/items/ICategoryItemsProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// The "job" user property, set to every job taken.
class JobUserPropertyReporter final : public GameCore::ICategoryItemsProcessor {
public:
    static constexpr std::string_view JobProperty = "job";

    using Inject = di::Deps<di::Optional<IReporter>>;
    explicit JobUserPropertyReporter(di::Optional<IReporter> reporter);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    // Giving a job up leaves the property as it was, so it keeps the last job taken until another
    // is activated.
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    di::Optional<IReporter> m_Reporter;
    std::string m_Category;
};

}  // namespace Statistics
