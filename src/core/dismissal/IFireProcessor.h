#pragma once

namespace GameCore {

// Dismisses the character: drops what a dismissal takes away.
class IFireProcessor {
public:
    virtual ~IFireProcessor() = default;
    virtual void Fire() = 0;
};

}  // namespace GameCore
