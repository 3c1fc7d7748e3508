#pragma once

#include "di/Deps.h"
#include "frame/objects/Injectable.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "util/components/FormatterBehaviour.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"

namespace ItemsView {

// Shows an effect's value through the format.
class EffectFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<double>,
                                       public ProjectUtils::Injectable<EffectFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
    void SetEffect(const WelfareEffect& effect) { UpdateText(effect.Value); }
};

}  // namespace ItemsView
