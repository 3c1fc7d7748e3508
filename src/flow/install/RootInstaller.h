#pragma once

#include <span>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/TypeId.h"
#include "engine/routine/Routine.h"

namespace ProjectUtils {

// The composition root: every feature's installer in the game's fixed order. That order is the
// binding order of the whole game, and so the order of every handler list.
class RootInstaller {
public:
    // One row of the list: {position, installer type}.
    struct Entry {
        // The installer's place in the full list of the finished game.
        int Position;
        di::TypeId Type;
        // The type's own name, for log lines and test messages.
        std::string_view Name;
        void (*Install)(di::Container& container);
    };

    template <class TInstaller>
    static constexpr Entry Row(int position) {
        return {position, di::TypeIdOf<TInstaller>(), di::ShortTypeName<TInstaller>(),
                &InstallOne<TInstaller>};
    }

    using Inject = di::Deps<di::Container>;

    explicit RootInstaller(di::Container& container) : m_Container(container) {}

    // The installers that exist, in list order.
    static std::span<const Entry> InstallersTypes();

    // Every installer at once.
    void InstallBindings();
    // One installer per step; after installer i of n the fraction is (i + 1) / n.
    engine::Routine InstallBindingsAsync();

private:
    template <class TInstaller>
    static void InstallOne(di::Container& container) {
        container.Install<TInstaller>();
    }

    di::Container& m_Container;
};

}  // namespace ProjectUtils
