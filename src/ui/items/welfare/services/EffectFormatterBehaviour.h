/*
 * Writes the number of a service's effect as text; the class overrides nothing, so the formatting
 * is the base's own.
 */
#pragma once

#include "di/Deps.h"
#include "frame/objects/Injectable.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"

namespace ItemsView {

// Shows an effect's value through the format.
class EffectFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<double>,
                                       public ProjectUtils::Injectable<EffectFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
    // The kind is dropped here: {"Health", 4} reaches the base as 4, and a format cannot tell
    // health from happiness.
    void SetEffect(const WelfareEffect& effect) { UpdateText(effect.Value); }
};

}  // namespace ItemsView
