#pragma once

#include "engine/widgets/Text.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "values/BigNumber.h"

namespace PaymentsView {

// A label with the format it prints its value through.
struct LabelNode {
    engine::widgets::Text* Label = nullptr;
    LocalizationUtils::LocalizedText Format;

    // The value through the format; nothing without a localization.
    void Show(const LocalizationUtils::Localization* localization,
              const ProjectUtils::BigNumber& value) const;
};

}  // namespace PaymentsView
