#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    std::shared_ptr<const BoosterManager> m_Boosters;
    // The running names of the last look, in order. While the registry's revision stands its
    // names stay where they are, so they are told apart by place; after a change, by text.
    std::vector<std::string> m_Names;
    std::vector<const std::string*> m_Places;
    std::uint64_t m_Revision = 0;
};

}  // namespace GameBoosters
