// The upload of a save: the save sixty years into a life encoded for the game server (compact
// JSON, Base64) and decoded back, as a load from the server would.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LateGameSave.h"
#include "frame/save/SaveJson.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "online/server/DataEncoder.h"

namespace {

SaveSystem::Json LateGameObject() {
    const std::filesystem::path file =
        bench::LateGameSaveFolder() / std::string(SaveSystem::TwoFilesJsonDataStorage::SaveFilePath);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SaveSystem::Json::parse(text.str());
}

void BM_EncodeLateGameSave(benchmark::State& state) {
    const SaveSystem::Json save = LateGameObject();
    const SupportSystem::DataEncoder encoder;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = encoder.Encode(save);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeLateGameSave)->Unit(benchmark::kMillisecond);

void BM_DecodeLateGameSave(benchmark::State& state) {
    const SupportSystem::DataEncoder encoder;
    const std::string encoded = encoder.Encode(LateGameObject());
    for (auto _ : state) {
        auto decoded = encoder.Decode(encoded);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeLateGameSave)->Unit(benchmark::kMillisecond);

}  // namespace
