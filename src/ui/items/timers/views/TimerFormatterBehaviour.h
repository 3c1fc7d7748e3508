#pragma once

#include "di/Deps.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "util/views/TimerFormatterBehaviour.h"
#include "values/Duration.h"

namespace TimerView {

// A label's text made from a timer's time left (through a duration provider's event).
class TimerFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<ProjectUtils::Duration>,
                                      public ProjectUtils::Injectable<TimerFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
};

}  // namespace TimerView
