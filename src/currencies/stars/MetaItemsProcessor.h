#pragma once

#include <memory>
#include <string>

#include "core/catalogue/JobLibrary.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "currencies/stars/IStarsItemProcessor.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace MetaIntegration {

// A hook of the job chain: taking a job grants the star of the job before it in the catalogue
// when it was not collected in this life ("MissedStar"). Loading a game restores its jobs and
// grants nothing.
class MetaItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    static constexpr std::string_view MissedStarAction = "MissedStar";

    using Inject = di::Deps<CoreItems::JobLibrary, IStarsItemProcessor>;

    MetaItemsProcessor(di::Required<const CoreItems::JobLibrary> library,
                       di::Required<IStarsItemProcessor> processor);

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::shared_ptr<IStarsItemProcessor> m_Processor;
    std::string m_Category;
};

}  // namespace MetaIntegration
