#pragma once

// One fuzzing input for the reader of a saved record: the bytes are taken as the text of a save, as the game
// reads it from the preferences store. Reading may refuse the text (ReadError), never crash; what it reads of a
// text, whole or salvaged, must save and read back to the same saved text, as a record stored over it would.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/SerializationExtensions.h"

namespace zarn::fuzz {

/// Stops the run with a message libFuzzer reports as a crash, keeping the input.
[[noreturn]] inline void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

/// Reads `data` as a save of record type T and checks that what it read saves and reads back unchanged.
template <class T>
int readRecord(const std::uint8_t* data, std::size_t size) {
    using Records = SerializationExtensions;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    T record;
    try {
        record = Records::XmlDeserializeFromString<T>(text);
    } catch (const Records::ReadError&) {
        // Refused as it stands, as an unreadable save is; the game then reads what it can of it.
        std::vector<std::string> passedOver;
        if (!salvageXml(text, record, XmlNames(xmlrecord::xmlTypeName<T>()), passedOver)) return 0;
    }
    std::string saved;
    try {
        saved = Records::XmlSerializeToString(record);
    } catch (const Records::WriteError&) {
        return 0;  // an enumeration value without a name cannot be read, so this is not reached from text
    }
    try {
        const std::string again = Records::XmlSerializeToString(Records::XmlDeserializeFromString<T>(saved));
        if (again != saved) fault("a saved record reads back differently", saved + "\n---\n" + again);
    } catch (const Records::ReadError& e) {
        fault("a saved record cannot be read back", saved + "\n---\n" + e.what());
    }
    return 0;
}

}  // namespace zarn::fuzz
