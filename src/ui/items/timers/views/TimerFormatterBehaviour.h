#pragma once

#include "di/Deps.h"
#include "frame/objects/Injectable.h"
#include "util/components/FormatterBehaviour.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"
#include "values/Duration.h"

namespace TimerView {

// A label's text made from a timer's time left (through a duration provider's event).
class TimerFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<ProjectUtils::Duration>,
                                      public ProjectUtils::Injectable<TimerFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
};

}  // namespace TimerView
