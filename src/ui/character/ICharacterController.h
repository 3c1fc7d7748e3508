#pragma once

#include <string>

#include "engine/RectTransform.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterView {

// One character on screen, static or animated.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;
    // The transform of the character's own object.
    virtual engine::RectTransform& GetAnchor() = 0;
    virtual void Set(const Portrait& portrait) = 0;
    virtual void Set(Mood mood) = 0;
    virtual void Set(const std::string& clothes) = 0;
};

}  // namespace CharacterView
