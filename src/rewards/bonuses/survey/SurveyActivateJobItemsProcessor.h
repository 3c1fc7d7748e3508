#pragma once

#include <memory>
#include <string>

#include "core/items/ICategoryItemsProcessor.h"
#include "rewards/bonuses/survey/Survey.h"

namespace SurveySystem {

// The first time the target job is taken the survey starts; again while it runs, it starts over.
class SurveyActivateJobItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    SurveyActivateJobItemsProcessor(std::shared_ptr<Survey> survey, std::string targetItemName)
        : m_Survey(std::move(survey)), m_TargetItemName(std::move(targetItemName)) {}

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override {
        if (item && item->Name() == m_TargetItemName && m_Survey->AttemptsCount == 0) {
            m_Survey->Start();
        }
    }
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<Survey> m_Survey;
    std::string m_TargetItemName;
    std::string m_Category = "Job";
};

}  // namespace SurveySystem
