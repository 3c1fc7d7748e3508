#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RewardSystem {

// The last answer for one booster, kept while the boosters stand as they were: the goals' badges
// ask the same reward on every post.
class KeptBoosterAnswer {
public:
    template <class TAsk>
    bool Get(std::string_view booster, std::uint64_t revision, TAsk ask) {
        if (!m_Known || m_Revision != revision || m_Booster != booster) {
            m_Answer = ask();
            m_Booster = booster;
            m_Revision = revision;
            m_Known = true;
        }
        return m_Answer;
    }

private:
    std::string m_Booster;
    std::uint64_t m_Revision = 0;
    bool m_Known = false;
    bool m_Answer = false;
};

}  // namespace RewardSystem
