/*
 * Prints a value into a label through its format, doing nothing when there is no label.
 */
#include "ui/items/payments/LabelNode.h"

#include <string>

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace PaymentsView {

void LabelNode::Show(const LocalizationUtils::Localization* localization,
                     const ProjectUtils::BigNumber& value) const {
    if (Label == nullptr) {
        return;
    }
    // Clears the text instead of returning early, so a value from an earlier call does not linger.
    if (localization == nullptr) {
        Label->SetText(std::string());
        return;
    }
    const TextUtils::FormatArg args[] = {value};
    Label->SetText(LocalizationUtils::LocalizedTextExtension::Format(*localization, Format, args));
}

}  // namespace PaymentsView
