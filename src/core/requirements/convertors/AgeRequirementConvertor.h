/*
 * Declares the convertor that builds age requirements, handing the one LifeTime it holds to each
 * of them.
 */
#pragma once

#include <memory>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"
#include "core/welfare/LifeTime.h"

namespace ItemsRequirements {

class AgeRequirementConvertor final : public IRequirementConvertor {
public:
    explicit AgeRequirementConvertor(std::shared_ptr<const GameCore::LifeTime> lifeTime);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    // Shared and read-only: requirements built from it can outlive the convertor.
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
};

}  // namespace ItemsRequirements
