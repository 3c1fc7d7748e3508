#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"

namespace ItemsRequirements {

// Picks the convertor by the entry's dependency, the fallback for any other.
class AggregateRequirementConvertor final : public IRequirementConvertor {
public:
    explicit AggregateRequirementConvertor(std::shared_ptr<const IRequirementConvertor> fallback);

    // A later convertor for the same dependency replaces the earlier one.
    void SetConvertor(const std::string& dependency, std::shared_ptr<const IRequirementConvertor> convertor);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::map<std::string, std::shared_ptr<const IRequirementConvertor>, std::less<>> m_Convertors;
    std::shared_ptr<const IRequirementConvertor> m_Fallback;
};

}  // namespace ItemsRequirements
