#pragma once

#include <string>
#include <string_view>

namespace OffersSystem {

// A formatted duration split for two labels: the number and its unit word.
struct OfferDurationText {
    std::string Value;
    std::string Unit;

    // The number is the first run of digits. Before the unit word ("3 days") it stands alone; after
    // it ("Tage: 3") it takes the rest of the text, and the unit word drops its trailing blanks.
    static OfferDurationText Split(std::string_view text);
};

}  // namespace OffersSystem
