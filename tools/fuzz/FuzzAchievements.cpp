// libFuzzer target: the reader of the saved achievement list.

#include "RecordFuzz.h"
#include "core/state/Achievement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zarn::fuzz::readRecord<std::vector<zarn::Achievement>>(data, size);
}
