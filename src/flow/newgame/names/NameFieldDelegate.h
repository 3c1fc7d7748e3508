/*
 * Answers the name field with constants: a limit of 20, the same suggested name at each request,
 * and a validation that returns its input unchanged, whatever its length.
 */
#pragma once

#include <cstdint>
#include <string>

#include "flow/newgame/names/NameFieldBehaviour.h"

namespace NewGame {

// The bound answers for the name field.
class NameFieldDelegate final : public NameFieldBehaviour::IDelegate {
public:
    static constexpr std::uint32_t NameMaxLength = 20;
    static constexpr const char* DefaultName = "Alex";

    std::uint32_t MaxLength() const override { return NameMaxLength; }
    std::string SuggestVariant() override { return DefaultName; }
    std::string Validate(const std::string& variant) override { return variant; }
};

}  // namespace NewGame
