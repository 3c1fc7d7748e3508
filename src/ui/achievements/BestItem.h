#pragma once

#include <string>

// The achievements of this life: the best item of every category with months of experience.
struct BestItem {
    std::string Name;
    std::string Category;  // "Job" for an additional job too

    friend bool operator==(const BestItem&, const BestItem&) = default;
};
