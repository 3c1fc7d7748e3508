#pragma once

#include <string>
#include <string_view>

namespace ItemsDefinition {

class ItemsSections {
public:
    static constexpr std::string_view Main = "Main";
    static constexpr std::string_view Additional = "Additional";
    static constexpr std::string_view Premium = "Premium";
    static constexpr std::string_view Video = "Video";

    // The name of a job level, as passed (1-based): 2 gives "Job2".
    static std::string Job(unsigned level);
    // 0 is the partner list, 1 the lovers list: 0 gives "Marital1".
    static std::string Marital(int section);
};

}  // namespace ItemsDefinition
