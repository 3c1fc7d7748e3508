#pragma once

#include <cstddef>
#include <memory>

#include "boosters/model/BoosterManager.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace GameBoosters {

// Tells when the running timed boosters changed since it last looked.
class GameBoostersChangeDetector final {
public:
    using Inject = di::Deps<BoosterManager>;
    explicit GameBoostersChangeDetector(di::Required<const BoosterManager> boosters);

    // Looks again; whether the running timed boosters differ from the last look.
    bool Update();

private:
    std::size_t Hash() const;

    std::shared_ptr<const BoosterManager> m_Boosters;
    std::size_t m_Hash = 0;
};

}  // namespace GameBoosters
