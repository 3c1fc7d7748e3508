#pragma once

#include "online/server/Letter.h"

namespace SupportSystem {

// Hears of every unseen letter once per installation.
class ILettersHandler {
public:
    virtual ~ILettersHandler() = default;
    virtual void OnLetter(const Letter& letter) = 0;
};

}  // namespace SupportSystem
