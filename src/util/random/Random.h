#pragma once

#include <cstdint>
#include <random>

#include "util/random/IRandom.h"

namespace ProjectUtils {

// Uniform draws from one seeded generator. The draws are made here rather than by the standard
// distributions, so that one seed gives the same game with every standard library.
class Random final : public IRandom {
public:
    explicit Random(std::uint64_t seed) : m_Engine(seed) {}

    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mt19937_64 m_Engine;
};

}  // namespace ProjectUtils
