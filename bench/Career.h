// A life played the long way for the benches: month by month the next item of every chain that the
// game's own requirements allow, with money, health and happiness kept up so that nothing is lost
// for want of them. The inventory a bench measures is then one a player can hold.
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/experience/Experience.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "core/requirements/Library.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "values/BigNumber.h"

namespace bench {

// The main jobs, the additional jobs (a main job asks for months of one), the courses and each
// inventory category in catalogue order, as read from the balance tables; premium items are no
// step of a career.
inline std::vector<std::vector<std::string>> CareerChains(const std::filesystem::path& dataFolder) {
    std::vector<std::vector<std::string>> chains;
    std::map<std::string, std::size_t> byCategory;
    for (const char* table : {"Job.csv", "Education.csv", "Inventory.csv"}) {
        std::ifstream file(dataFolder / "Balance" / table);
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            const std::string name = line.substr(0, line.find(','));
            std::string category;
            for (char c : name) {
                if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
                    break;
                }
                category += c;
            }
            if (category.empty() || category.rfind("Premium", 0) == 0) {
                continue;
            }
            auto [at, added] = byCategory.emplace(category, chains.size());
            if (added) {
                chains.emplace_back();
            }
            chains[at->second].push_back(name);
        }
    }
    return chains;
}

class Career {
public:
    struct Services {
        std::shared_ptr<GameCore::IItemsNameProcessor> Names;
        std::shared_ptr<GameCore::Inventory> Inventory;
        std::shared_ptr<GameCore::Balance> Balance;
        std::shared_ptr<GameCore::WelfareGroup> Welfare;
        std::shared_ptr<GameCore::LifeTime> Life;
        // What the take button asks before an item is taken.
        std::shared_ptr<ItemsRequirements::Library> Requirements;
    };

    // stops: the last item to take of their chains (a chain without one goes to its end).
    Career(Services services, std::vector<std::vector<std::string>> chains,
           const std::set<std::string>& stops = {})
        : m_Services(std::move(services)), m_Chains(std::move(chains)), m_Next(m_Chains.size(), 0) {
        for (const auto& chain : m_Chains) {
            std::size_t end = chain.size();
            for (std::size_t i = 0; i < chain.size(); ++i) {
                if (stops.contains(chain[i])) {
                    end = i + 1;
                }
            }
            m_Ends.push_back(end);
            m_Stopped.push_back(stops.empty() || end < chain.size() || stops.contains(chain.back()));
        }
    }

    // Keeps the character able to pay and alive, as a careful player does.
    void Provide() const {
        m_Services.Balance->Set(ProjectUtils::BigNumber(1e15));
        m_Services.Welfare->Health()->Set(GameCore::Welfare::MaxValue);
        m_Services.Welfare->Happiness()->Set(GameCore::Welfare::MaxValue);
        if (m_Services.Life->YearsLeft() < 5) {
            m_Services.Life->AddYearsLeft(10.0);
        }
    }

    // In every chain, the next items for as long as the game grants them.
    void TakeNext() {
        Provide();
        for (std::size_t c = 0; c < m_Chains.size(); ++c) {
            for (; m_Next[c] < m_Ends[c]; ++m_Next[c]) {
                const std::string& name = m_Chains[c][m_Next[c]];
                if (!m_Services.Requirements->GetAggregateRequirement(name)->IsFullFilled()) {
                    break;
                }
                m_Services.Names->Activate(name);
                if (!m_Services.Inventory->HasItem(name)) {
                    break;
                }
            }
        }
    }

    // The items each chain waits for, for a message.
    std::string Waiting() const {
        std::string text;
        for (std::size_t c = 0; c < m_Chains.size(); ++c) {
            if (m_Next[c] < m_Ends[c]) {
                text += (text.empty() ? "" : ", ") + m_Chains[c][m_Next[c]];
            }
        }
        return text;
    }

    // Every chain with a stop has come to it (without stops: every chain to its end); the others
    // go as far as the game lets them meanwhile.
    bool IsDone() const {
        for (std::size_t c = 0; c < m_Chains.size(); ++c) {
            if (m_Stopped[c] && m_Next[c] < m_Ends[c]) {
                return false;
            }
        }
        return true;
    }

    // Takes again what of held was lost (a course that finished starts over); the number taken.
    int Keep(const std::vector<std::string>& held, GameCore::Experience& experience) const {
        int taken = 0;
        for (const auto& name : held) {
            if (!m_Services.Inventory->HasItem(name)) {
                Provide();
                experience.ResetItem(name, 0);
                if (m_Services.Requirements->GetAggregateRequirement(name)->IsFullFilled()) {
                    m_Services.Names->Activate(name);
                }
                ++taken;
            }
        }
        return taken;
    }

private:
    Services m_Services;
    std::vector<std::vector<std::string>> m_Chains;
    std::vector<std::size_t> m_Next;
    std::vector<std::size_t> m_Ends;
    std::vector<bool> m_Stopped;
};

}  // namespace bench
