// libFuzzer target: the platform's record reader (fromXml) on a record that uses every kind of member it
// supports: attributes, named enumerations, nested records, arrays of arrays and arrays with item names.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/XmlRecord.h"

namespace zarn::fuzz {

enum class Shade { Light = 0, Dark = 1 };

// Serves both as a single nested record and as the item of an array in Sample, so its attributes
// and members are read by both routes.
struct Part {
    int count = 0;
    Shade shade = Shade::Light;
    std::string label;
    double weight = 0;

    static void describe(RecordSchema<Part>& s) {
        s.typeName("Part");
        s.attribute("count", &Part::count);
        s.attribute("shade", &Part::shade);
        s.member("label", &Part::label);
        s.member("weight", &Part::weight);
    }
};

struct Sample {
    bool flag = false;
    long long big = 0;
    float ratio = 0;
    Part main;
    std::vector<Part> parts;
    std::vector<std::vector<int>> grid;
    std::vector<Shade> shades;
    std::vector<std::string> names;

    static void describe(RecordSchema<Sample>& s) {
        s.typeName("Sample");
        s.attribute("flag", &Sample::flag);
        s.member("big", &Sample::big);
        s.member("ratio", &Sample::ratio);
        s.member("main", &Sample::main);
        s.member("parts", &Sample::parts);
        // Two levels of vector take two item names, while the single level of shades takes one.
        s.member("grid", &Sample::grid).items("row", "cell");
        s.member("shades", &Sample::shades).items("Shade");
        s.member("names", &Sample::names);
    }
};

}  // namespace zarn::fuzz

namespace zarn {
// Pairs each Shade with its text; an enumerator added to Shade needs a pair here too.
template <>
inline const EnumNames<fuzz::Shade> enumNames<fuzz::Shade>{{"Light", fuzz::Shade::Light}, {"Dark", fuzz::Shade::Dark}};
}  // namespace zarn

// Reads the input as a Sample, salvaging what it can if the text is refused, then saves it, reads
// that back and saves again. A broken expectation aborts, which libFuzzer reports as a crash;
// returning 0 moves on to the next input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zarn::fuzz::Sample;
    // The input has no terminating zero, so its length has to travel with it.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Sample sample;
    std::string error;
    if (!zarn::fromXml(text, sample, zarn::XmlNames("Sample"), &error)) {
        if (error.empty()) {
            std::fprintf(stderr, "a refused text gives no reason\n");
            std::abort();
        }
        // What is salvaged of a refused text must save and read back as well.
        std::vector<std::string> passedOver;
        if (!zarn::salvageXml(text, sample, zarn::XmlNames("Sample"), passedOver)) return 0;
    }
    const auto saved = zarn::toXml(sample, "Sample");
    // A record that toXml declines to save ends the run without counting as a failure.
    if (!saved) return 0;
    // A fresh record, so that nothing left over in sample can hide a value lost in the saved text.
    Sample again;
    if (!zarn::fromXml(*saved, again, zarn::XmlNames("Sample"), &error)) {
        std::fprintf(stderr, "a saved record cannot be read back: %s\n%s\n", error.c_str(), saved->c_str());
        std::abort();
    }
    const auto resaved = zarn::toXml(again, "Sample");
    // The two saved texts are compared, not the input, which may be laid out differently.
    // Comparing text also avoids a false alarm from a NaN in ratio or weight, which is unequal
    // even to itself.
    if (!resaved || *resaved != *saved) {
        std::fprintf(stderr, "a saved record reads back differently\n%s\n---\n%s\n", saved->c_str(),
                     resaved ? resaved->c_str() : "(nothing)");
        std::abort();
    }
    return 0;
}
