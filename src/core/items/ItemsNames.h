#pragma once

#include <string>
#include <string_view>

namespace ItemsDefinition {

// Item names: "Food1", "PremiumTransport2", "Job1.1", "AdditionalJob2.1". Indexes are 0-based.
class ItemsNames {
public:
    // Category, then index + 1: ("Food", 2) gives "Food3".
    static std::string GetName(std::string_view category, int index);
    // Category, section + 1, a point, index + 1: ("Job", 0, 0) gives "Job1.1".
    static std::string GetName(std::string_view category, int section, int index);
    // "Premium" followed by the category.
    static std::string Premium(std::string_view category);
    static std::string GetPremiumName(std::string_view category, int index);
    // "Video" followed by the category: the rewarded-video item of a welfare category.
    static std::string Video(std::string_view category);
    static std::string Job(int section, int index);
    static std::string AdditionalJob(int section, int index);

    static std::string Food(int index);
    static std::string Accommodation(int index);
    static std::string Marital(int index);
    static std::string Clothes(int index);
    static std::string Transport(int index);
    static std::string Education(int index);
    static std::string PremiumAccommodation(int index);
    static std::string PremiumTransport(int index);
};

}  // namespace ItemsDefinition
