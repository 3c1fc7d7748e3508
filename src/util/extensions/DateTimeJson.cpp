/*
 * Gives typed access to a date stored as text, parsing it anew on each read.
 */
#include "util/extensions/DateTimeJson.h"

#include <fmt/format.h>

#include "platform/culture/Culture.h"
#include "util/extensions/DateTimeExtension.h"

namespace ExtensionsCore::JSON {

using Kelvashor::Scripts::Extensions::Types::DateTimeExtension;

platform::DateTime DateTimeJson::Value() const {
    return DateTimeExtension::StringToDate(dateTime);
}

void DateTimeJson::SetValue(platform::DateTime value) {
    platform::DateTime old = Value();
    if (value == old) {
        return;
    }
    dateTime = DateTimeExtension::DateToString(value);
    // The text is stored before either event, so a listener that calls Value() already reads the
    // new date.
    OnChangeConcrete.Invoke(old, value);
    OnChange.Invoke();
}

}  // namespace ExtensionsCore::JSON
