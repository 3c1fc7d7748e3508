#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/objects/IGameObjectFactory.h"
#include "rewards/bonuses/survey/Question.h"
#include "rewards/bonuses/survey/SurveyVariantItemBehaviour.h"

namespace SurveySystem {

// The answer items of a question dialog: the skip answer has a look of its own.
class SurveyVariantItemsFactory {
public:
    SurveyVariantItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                              std::string variantItem, std::string skipVariantItem)
        : m_Objects(std::move(objects)),
          m_VariantItem(std::move(variantItem)),
          m_SkipVariantItem(std::move(skipVariantItem)) {}

    // None when the template does not load or carries no item.
    SurveyVariantItemBehaviour* Create(const Variant& variant, engine::GameObject& parent) const {
        engine::GameObject* object = m_Objects->Create(
            std::holds_alternative<SkipVariant>(variant) ? m_SkipVariantItem : m_VariantItem, &parent);
        return object ? object->GetComponent<SurveyVariantItemBehaviour>() : nullptr;
    }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Objects;
    std::string m_VariantItem;
    std::string m_SkipVariantItem;
};

}  // namespace SurveySystem
