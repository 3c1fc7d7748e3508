#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Currencies {

// The observers of a currency's dispatcher, in the order they were added, each once. Observers
// bound in the container are kept alive by the list; screen components add and remove themselves.
template <class TObserver>
class ObserversList {
public:
    void Add(std::shared_ptr<TObserver> observer) {
        Add(observer.get());
        m_Bound.push_back(std::move(observer));
    }
    void Add(TObserver* observer) {
        if (observer != nullptr &&
            std::find(m_Observers.begin(), m_Observers.end(), observer) == m_Observers.end()) {
            m_Observers.push_back(observer);
        }
    }
    void Remove(TObserver* observer) { std::erase(m_Observers, observer); }

    // The list must not change during a call; walked by index all the same, so that an observer
    // that breaks the rule cannot make the walk read freed memory.
    template <class F>
    void ForEach(F&& call) const {
        for (std::size_t i = 0; i < m_Observers.size(); ++i) {
            call(*m_Observers[i]);
        }
    }

private:
    std::vector<TObserver*> m_Observers;
    std::vector<std::shared_ptr<TObserver>> m_Bound;
};

}  // namespace Currencies
