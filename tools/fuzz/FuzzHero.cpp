// libFuzzer target: the reader of the saved record HeroGameState.

#include "RecordFuzz.h"
#include "core/state/HeroGameState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zarn::fuzz::readRecord<zarn::HeroGameState>(data, size);
}
