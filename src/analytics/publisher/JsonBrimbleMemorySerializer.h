/*
 * Serializes JSON to strings instead of files and leaves their outer form to the encoder it is
 * given.
 */
#pragma once

#include <memory>

#include "analytics/publisher/IBrimbleSaveDataEncoder.h"
#include "analytics/publisher/IBrimbleSerializer.h"

namespace Common::BrimbleAnalytics {

class JsonBrimbleMemorySerializer final : public IBrimbleSerializer {
public:
    // The encoder must not be null: both methods dereference it without a check.
    explicit JsonBrimbleMemorySerializer(std::shared_ptr<IBrimbleSaveDataEncoder> encoder);

    std::string SaveJson(const nlohmann::ordered_json& data, std::string_view typeName) override;
    BrimbleResult<nlohmann::ordered_json> LoadJson(std::string_view stringData) override;

private:
    std::shared_ptr<IBrimbleSaveDataEncoder> m_Encoder;
};

}  // namespace Common::BrimbleAnalytics
