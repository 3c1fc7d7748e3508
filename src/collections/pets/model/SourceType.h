#pragma once

#include <cstdint>
#include <string_view>

namespace PetsSystem {

// How a pet or a skin was granted.
enum class SourceType : std::int32_t {
    // A permanent grant: it survives every new life.
    NonConsumableIAP = 0,
    ConsumableIAP = 1,
    Ads = 2,
};

// The name the analytics report.
constexpr std::string_view SourceTypeName(SourceType source) {
    switch (source) {
        case SourceType::NonConsumableIAP:
            return "NonConsumableIAP";
        case SourceType::ConsumableIAP:
            return "ConsumableIAP";
        case SourceType::Ads:
            return "Ads";
    }
    return {};
}

struct PetsNames {
    static constexpr std::string_view Dog = "Dog";
    static constexpr std::string_view Cat = "Cat";
    static constexpr std::string_view Goat = "Goat";
    static constexpr std::string_view Mouse = "Mouse";
    static constexpr std::string_view Goose = "Goose";
    static constexpr std::string_view Meerkat = "Meerkat";
    static constexpr std::string_view Default = Dog;
};

struct SkinsNames {
    static constexpr std::string_view Police = "Police";
    static constexpr std::string_view Glasses = "Glasses";
};

}  // namespace PetsSystem
