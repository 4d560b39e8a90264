// libFuzzer target: the reader of the saved record Settings.

#include "RecordFuzz.h"
#include "core/state/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zarn::fuzz::readRecord<zarn::Settings>(data, size);
}
