/*
 * Turns a gender answer into a fixed English name and back; ParseGender compares against
 * GenderName itself, so both directions share one spelling.
 */
#pragma once

#include <optional>
#include <string_view>

namespace SurveySystem {

enum class Gender { Unknown = 0, Male = 1, Female = 2, NonBinary = 3 };

inline std::string_view GenderName(Gender gender) {
    switch (gender) {
        case Gender::Male:
            return "Male";
        case Gender::Female:
            return "Female";
        case Gender::NonBinary:
            return "NonBinary";
        case Gender::Unknown:
            break;
    }
    return "Unknown";
}

// None for a name that is not one of the four.
inline std::optional<Gender> ParseGender(std::string_view name) {
    // A new enumerator must be added to this list as well as to the switch. Matching is exact:
    // "Male" parses, "male" gives nullopt.
    for (const Gender gender : {Gender::Unknown, Gender::Male, Gender::Female, Gender::NonBinary}) {
        if (GenderName(gender) == name) {
            return gender;
        }
    }
    return std::nullopt;
}

}  // namespace SurveySystem
