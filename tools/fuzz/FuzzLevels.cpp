// libFuzzer target: the reader of the saved record GameLevels.

#include "RecordFuzz.h"
#include "core/state/GameLevels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zarn::fuzz::readRecord<zarn::GameLevels>(data, size);
}
