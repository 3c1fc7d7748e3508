#pragma once

#include <string>

#include "engine/Event.h"
#include "frame/save/SaveRecord.h"
#include "platform/culture/Culture.h"

namespace ExtensionsCore::JSON {

// A date kept as its text: only whole seconds survive.
class DateTimeJson {
public:
    platform::DateTime Value() const;
    // Nothing happens when the date is the current one.
    void SetValue(platform::DateTime value);

    engine::Event<> OnChange;
    engine::Event<platform::DateTime, platform::DateTime> OnChangeConcrete;

    std::string dateTime;
};

SAVE_RECORD(DateTimeJson, dateTime)

}  // namespace ExtensionsCore::JSON
