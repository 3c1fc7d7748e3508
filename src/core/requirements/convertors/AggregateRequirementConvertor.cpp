/*
 * Routes each entry to the convertor registered under its dependency, or to the fallback when
 * there is none. Registration through SetConvertor must therefore come before the entries that
 * need it are converted.
 */
#include "core/requirements/convertors/AggregateRequirementConvertor.h"

#include <memory>
#include <string>
#include <utility>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

AggregateRequirementConvertor::AggregateRequirementConvertor(
    std::shared_ptr<const IRequirementConvertor> fallback)
    : m_Fallback(std::move(fallback)) {
    Assert::IsNotNull(m_Fallback);
}

void AggregateRequirementConvertor::SetConvertor(const std::string& dependency,
                                                 std::shared_ptr<const IRequirementConvertor> convertor) {
    Assert::IsNotEmpty(dependency);
    Assert::IsNotNull(convertor);
    // A null is not stored, so an earlier convertor for this dependency stays in place.
    if (convertor != nullptr) {
        m_Convertors[dependency] = std::move(convertor);
    }
}

RequirementPtr AggregateRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    const auto it = m_Convertors.find(entry.Dependency);
    if (it != m_Convertors.end()) {
        // The match is final: a null from it means the entry asks nothing, and the fallback is not
        // tried.
        return it->second->Convert(entry);
    }
    return m_Fallback != nullptr ? m_Fallback->Convert(entry) : nullptr;
}

}  // namespace ItemsRequirements
