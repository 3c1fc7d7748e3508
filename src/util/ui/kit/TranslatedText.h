#pragma once

#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/TranslationBehaviour.h"

namespace ScreenKit {

// A fixed text of a screen by its key, in the player's language; without a localization (screens
// built alone) it stays what the label had.
class TranslatedText final : public LocalizationUtils::TranslationBehaviour,
                             public ProjectUtils::Injectable<TranslatedText> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        TranslationBehaviour::Init(std::move(localization));
    }
};

}  // namespace ScreenKit
