#pragma once

namespace ProjectUtils {

// The one source of chance of the mini-games and the money machine: every draw of a card, a
// symbol, a tape entry or a banknote's flight comes from it, so a test seeds it and gets the same
// game again.
class IRandom {
public:
    virtual ~IRandom() = default;
    // A whole number from [min, max); min when the range is empty.
    virtual int Range(int min, int max) = 0;
    // A number from [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
};

}  // namespace ProjectUtils
