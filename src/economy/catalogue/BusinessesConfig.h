/*
 * Gathers fixed names for the business data and declares the helpers that build keys from them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BusinessSystem {

// Names and keys of the chain.
struct BusinessesConfig {
    static constexpr std::string_view ResourcesPath = "BusinessSystem";
    static constexpr std::string_view BusinessesBalanceFileName = "Businesses";
    // ConvertIndexToKey adds an underscore and the number. BusinessNames spells the same prefix
    // out itself, so a change here must be made there too.
    static constexpr std::string_view KeyPrefix = "business";
    static constexpr std::string_view LocalizedKey = "Businesses";
    static constexpr char ColumnDelimiter = ',';
    static constexpr std::string_view TimeSpanFormat = "hh\\:mm\\:ss";

    // "business_1" .. "business_{count}".
    static std::vector<std::string> GetBusinessKeys(int count);
    // index is 1-based.
    static std::string ConvertIndexToKey(int index);
};

}  // namespace BusinessSystem
