/*
 * Turns an age entry's number into a duration in years, so 18 reads as "18 years" once formatted.
 */
#include "ui/items/requirements/builders/AgeRequirementBuilder.h"

#include "values/Duration.h"

namespace RequirementsView {

TextUtils::FormatArg AgeRequirementBuilder::GetValue(const GameItemsSettings::Requirement& entry) const {
    return TextUtils::FormatArg(ProjectUtils::Duration::Years(entry.Value));
}

}  // namespace RequirementsView
