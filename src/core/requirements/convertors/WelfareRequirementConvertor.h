/*
 * Declares the convertor for welfare entries; the Welfare it holds is passed to each requirement
 * it builds.
 */
#pragma once

#include <memory>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"
#include "core/welfare/Welfare.h"

namespace ItemsRequirements {

class WelfareRequirementConvertor final : public IRequirementConvertor {
public:
    explicit WelfareRequirementConvertor(std::shared_ptr<const GameCore::Welfare> welfare);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    // Shared with the requirements, which may outlive this convertor.
    std::shared_ptr<const GameCore::Welfare> m_Welfare;
};

}  // namespace ItemsRequirements
