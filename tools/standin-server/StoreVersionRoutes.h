#pragma once

#include <string_view>

namespace standin {

class StandinServer;

// The app store's version lookup and our own store-version endpoint, as the store-version gate
// asks them:
//   GET "/lookup"         query "bundleId"; replies {"resultCount": n, "results": [{"version": v}, ...]}
//                         with "results" (1) entries of the version "version" ("1.9.3").
//   GET "/store-version"  query "bundle_id"; replies {"status": s, "data": {"ip", "country_code",
//                         "app_version": v}} with "status" (200) and "version" ("1.9.3").
// Both take "mode" "error" (500), "html", "empty", "slow" ("delay" ms) and "hang" as elsewhere.
struct StoreVersionRoutes {
    static constexpr std::string_view LookupPath = "/lookup";
    static constexpr std::string_view StoreVersionPath = "/store-version";
    static constexpr std::string_view DefaultVersion = "1.9.3";

    static void Add(StandinServer& server);
};

}  // namespace standin
