/*
 * Models a survey question as an ordered list of typed answers plus the index of the chosen one.
 * Reads of an answer pass through the range check in GetVariant, so the unselected index -1 comes
 * out as nullopt. SelectAnswer can replace a choice but not clear it; that takes Reset.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rewards/bonuses/survey/AgeRange.h"
#include "rewards/bonuses/survey/Gender.h"

namespace SurveySystem {

// The answer that declines to tell.
struct SkipVariant {
    // Holds no data, so any two are equal; std::variant needs this operator before two Variants
    // can be compared.
    friend bool operator==(const SkipVariant&, const SkipVariant&) = default;
};

using Variant = std::variant<Gender, AgeRange, SkipVariant>;

struct QuestionIdentifiers {
    static constexpr const char* Gender = "Gender";
    static constexpr const char* Age = "Age";
};

// One question with its answers in order and the one chosen.
class Question {
public:
    Question(std::string identifier, std::vector<Variant> variants)
        : Identifier(std::move(identifier)), m_Variants(std::move(variants)) {}

    const std::string Identifier;

    int VariantsCount() const { return static_cast<int>(m_Variants.size()); }
    // With four answers, 0 to 3 return a copy, while -1 and 4 return nullopt.
    std::optional<Variant> GetVariant(int index) const {
        if (index < 0 || index >= VariantsCount()) {
            return std::nullopt;
        }
        return m_Variants[static_cast<std::size_t>(index)];
    }
    // Ignored outside the answers.
    void SelectAnswer(int index) {
        if (index >= 0 && index < VariantsCount()) {
            m_SelectedVariantIndex = index;
        }
    }
    bool HasAnswer() const { return m_SelectedVariantIndex >= 0; }
    std::optional<Variant> GetAnswer() const { return GetVariant(m_SelectedVariantIndex); }
    void Reset() { m_SelectedVariantIndex = -1; }

private:
    std::vector<Variant> m_Variants;
    std::int32_t m_SelectedVariantIndex = -1;
};

}  // namespace SurveySystem
