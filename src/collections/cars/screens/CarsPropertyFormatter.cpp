/*
 * Turns a car's property into a localized line and tells whether that property has a row to show.
 * Print picks the format by key, and the lambda it passes to Format supplies the arguments by
 * name. NameOf gives both the middle of that key and the name the car's data is read by, so
 * renaming a property affects both. Print doesn't consult IsAvailable.
 */
#include "collections/cars/screens/CarsPropertyFormatter.h"

#include <cstdint>
#include <utility>

#include "util/text/PluralNoun.h"
#include "values/Assert.h"
#include "values/InvariantNumber.h"

namespace GameCollection {

std::string_view NameOf(CarsProperty property) {
    switch (property) {
        case CarsProperty::Cost:
            return "Cost";
        case CarsProperty::Power:
            return "Power";
        case CarsProperty::Displacement:
            return "Displacement";
        case CarsProperty::BodyStyle:
            return "BodyStyle";
        case CarsProperty::Engine:
            return "Engine";
        case CarsProperty::Acceleration:
            return "Acceleration";
        case CarsProperty::MaxSpeed:
            return "MaxSpeed";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

CarsPropertyFormatter::CarsPropertyFormatter(
    std::shared_ptr<const LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

// Power, for example, gives "GUI/CarPowerFormat".
std::string CarsPropertyFormatter::KeyOf(CarsProperty property) {
    return "GUI/Car" + std::string(NameOf(property)) + "Format";
}

// Without a car every property counts as available, even Cost, which no actual car shows.
// Displacement needs a number above zero: "1.6" shows, while "0", a missing value or plain text
// hides it.
bool CarsPropertyFormatter::IsAvailable(const Item* car, CarsProperty property) {
    if (car == nullptr) {
        return true;
    }
    if (property == CarsProperty::Cost) {
        return false;
    }
    if (property == CarsProperty::Displacement) {
        double displacement = 0.0;
        const auto text = car->GetProperty(NameOf(property));
        return text && ProjectUtils::InvariantNumber::TryParseDouble(*text, displacement) &&
               displacement > 0.0;
    }
    return true;
}

// The name comes from the format, so it may differ from the property being printed.
TextUtils::FormatArg CarsPropertyFormatter::Argument(const Item& car, std::string_view name) const {
    if (name == NameOf(CarsProperty::Cost)) {
        return TextUtils::FormatArg(car.GetBuyCost());
    }
    const auto property = car.GetProperty(name);
    if (!property || property->empty()) {
        // A text of its own for the car, under the argument's name.
        return TextUtils::FormatArg(
            m_Localization->Translate(std::string(name) + "/" + car.Name()).value_or(std::string()));
    }
    std::uint32_t count = 0;
    // A whole number such as "250" goes in as a PluralNoun; "3.5" fails this parse and stays text.
    if (ProjectUtils::InvariantNumber::TryParseUInt32(*property, count)) {
        return TextUtils::FormatArg(TextUtils::PluralNoun(count));
    }
    return TextUtils::FormatArg(std::string(*property));
}

// Being known implies a car, which makes the dereference in the lambda valid. A missing format
// gives an empty string.
std::string CarsPropertyFormatter::Print(const Item* car, CarsProperty property) const {
    const bool known = car != nullptr && car->GetStatus() == Status::Collected;
    return m_Localization
        ->Format(KeyOf(property),
                 [this, car, known](std::string_view name) {
                     return known ? Argument(*car, name) : TextUtils::FormatArg(std::string(Unknown));
                 })
        .value_or(std::string());
}

}  // namespace GameCollection
