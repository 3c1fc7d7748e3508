#pragma once

namespace ProjectConfig {

// The store's fixed switches, read by the installers that pick their templates by them.
struct StoreConfig {
    // The old store's layout: its offer dialog and offer rows.
    static constexpr bool UseOldStore = true;
};

}  // namespace ProjectConfig
