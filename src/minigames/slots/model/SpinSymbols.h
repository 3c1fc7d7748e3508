#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "values/Assert.h"

namespace SlotsView {

// A spin's result: one symbol per reel, left to right. The symbols are kept in place, so that a
// spin allocates nothing; a machine has at most MaxCount reels.
class SpinSymbols {
public:
    static constexpr std::size_t MaxCount = 8;

    SpinSymbols() = default;
    explicit SpinSymbols(std::size_t count, std::uint32_t symbol = 0) : m_Count(Fit(count)) {
        std::fill_n(m_Values.begin(), m_Count, symbol);
    }
    SpinSymbols(std::initializer_list<std::uint32_t> symbols) : m_Count(Fit(symbols.size())) {
        std::copy_n(symbols.begin(), m_Count, m_Values.begin());
    }

    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    std::uint32_t& operator[](std::size_t index) { return m_Values[index]; }
    std::uint32_t operator[](std::size_t index) const { return m_Values[index]; }
    std::uint32_t* begin() { return m_Values.data(); }
    std::uint32_t* end() { return m_Values.data() + m_Count; }
    const std::uint32_t* begin() const { return m_Values.data(); }
    const std::uint32_t* end() const { return m_Values.data() + m_Count; }

    friend bool operator==(const SpinSymbols& a, const SpinSymbols& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static std::size_t Fit(std::size_t count) {
        DebugUtils::Assert::IsTrue(count <= MaxCount);
        return std::min(count, MaxCount);
    }

    std::array<std::uint32_t, MaxCount> m_Values{};
    std::size_t m_Count = 0;
};

}  // namespace SlotsView
