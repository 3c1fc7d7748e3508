#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/catalogue/Item.h"
#include "di/Deps.h"
#include "util/localization/Localization.h"

namespace GameCollection {

enum class CarsProperty {
    Cost = 0,
    Power = 1,
    Displacement = 2,
    BodyStyle = 3,
    Engine = 4,
    Acceleration = 5,
    MaxSpeed = 6
};

std::string_view NameOf(CarsProperty property);

// The property rows of the car screens: "GUI/Car" + property + "Format", with named arguments
// taken from the car's table columns; a car not collected yet shows "???" for each.
class CarsPropertyFormatter {
public:
    static constexpr std::string_view Unknown = "???";

    using Inject = di::Deps<LocalizationUtils::Localization>;
    explicit CarsPropertyFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization);

    static std::string KeyOf(CarsProperty property);
    // True without a car; the cost row never shows, nor a displacement of none.
    static bool IsAvailable(const Item* car, CarsProperty property);
    std::string Print(const Item* car, CarsProperty property) const;

private:
    TextUtils::FormatArg Argument(const Item& car, std::string_view name) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameCollection
