/*
 * Checks that records described by a schema survive the trip to XML text and back, and that bad
 * text is handled as promised. Each record type lists its saved members in describe, and
 * enumerations get their saved names from enumNames specializations, which must stand before the
 * tests that use them. Most tests write with toXml, read with fromXml into a second record and
 * compare the two. fromXml is held to all or nothing, while salvageXml is expected to keep what it
 * can read and report what it passed over. One fully set record serves the round trip, bad input
 * and salvage tests, so its values and member order matter to all three.
 */
#include "platform/storage/XmlRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace records {

enum class Color { Red, Green, Blue };
// Key codes are sparse, as a keyboard's are.
enum class KeyCode { C = 99, UpArrow = 273, DownArrow = 274 };

}  // namespace records

// Written at global scope with a qualified name, since zarn encloses neither this spot nor
// records. A name listed here is the exact text expected in the XML, as in <color>Green</color>.
template <>
inline const zarn::EnumNames<records::Color> zarn::enumNames<records::Color>{
    {"Red", records::Color::Red}, {"Green", records::Color::Green}, {"Blue", records::Color::Blue}};
template <>
inline const zarn::EnumNames<records::KeyCode> zarn::enumNames<records::KeyCode>{
    {"C", records::KeyCode::C}, {"UpArrow", records::KeyCode::UpArrow}, {"DownArrow", records::KeyCode::DownArrow}};

namespace records {

// Has a type name, so an array of Inner can name its items without a call to items().
struct Inner {
    int a = 1;
    std::string label = "x";
    bool operator==(const Inner&) const = default;
    static void describe(zarn::RecordSchema<Inner>& s) {
        s.typeName("Inner");
        s.member("a", &Inner::a);
        s.member("label", &Inner::label);
    }
};

// One member for each kind of value the format must carry. The order in describe is the order of
// the saved elements, and heldFrom repeats it by position, so a member added or moved here has to
// be added or moved there too.
struct Everything {
    int id = 0;
    Color tone = Color::Red;
    bool flag = false;
    int count = 0;
    long long big = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Color color = Color::Red;
    Inner inner;
    std::vector<int> ints;
    std::vector<std::string> words;
    std::vector<bool> flags;
    std::vector<KeyCode> keys;
    std::vector<Inner> inners;
    std::vector<std::vector<float>> grid;
    bool operator==(const Everything&) const = default;

    static void describe(zarn::RecordSchema<Everything>& s) {
        s.attribute("id", &Everything::id);
        s.attribute("tone", &Everything::tone);
        s.member("flag", &Everything::flag);
        s.member("count", &Everything::count);
        s.member("big", &Everything::big);
        s.member("ratio", &Everything::ratio);
        s.member("precise", &Everything::precise);
        s.member("text", &Everything::text);
        s.member("color", &Everything::color);
        s.member("inner", &Everything::inner);
        s.member("ints", &Everything::ints);
        // The items are saved as <word> elements instead of under a name taken from their type.
        s.member("words", &Everything::words).items("word");
        s.member("flags", &Everything::flags);
        s.member("keys", &Everything::keys).items("KeyCode");
        s.member("inners", &Everything::inners);
        // Two names for two levels of nesting: the outer vectors become <row> and the floats
        // inside them <cell>.
        s.member("grid", &Everything::grid).items("row", "cell");
    }
};

struct Settings {
    float MusicVolume = 0.5f;
    float EffectsVolume = 0.5f;
    bool CameraShakeEnabled = true;
    Color controlsMode = Color::Red;
    std::string title;
    // Not empty by default, so a test can tell an array that was replaced on reading from one that
    // was appended to.
    std::vector<KeyCode> ControlsKeyCodes{KeyCode::UpArrow, KeyCode::DownArrow};
    bool operator==(const Settings&) const = default;
    static void describe(zarn::RecordSchema<Settings>& s) {
        s.member("MusicVolume", &Settings::MusicVolume);
        s.member("EffectsVolume", &Settings::EffectsVolume);
        s.member("CameraShakeEnabled", &Settings::CameraShakeEnabled);
        s.member("controlsMode", &Settings::controlsMode);
        s.member("title", &Settings::title);
        s.member("ControlsKeyCodes", &Settings::ControlsKeyCodes).items("KeyCode");
    }
};

// The fields stand in another order than the saved elements: braces such as {1, 1, 2.5f, "Run"}
// fill id, difficultyLevel, progressValue and description, while describe puts Description first.
struct Mission {
    int id = 0;
    int difficultyLevel = 1;
    float progressValue = 0;
    std::string description;
    bool operator==(const Mission&) const = default;
    static void describe(zarn::RecordSchema<Mission>& s) {
        s.typeName("Mission");
        s.attribute("id", &Mission::id);
        s.member("Description", &Mission::description);
        s.member("DifficultyLevel", &Mission::difficultyLevel);
        s.member("ProgressValue", &Mission::progressValue);
    }
};

struct MissionCollection {
    std::vector<Mission> missions;
    static void describe(zarn::RecordSchema<MissionCollection>& s) {
        s.member("Missions", &MissionCollection::missions);
    }
};

// Deliberately has no typeName, which leaves a list of it without a name for its items.
struct Untyped {
    int value = 0;
    bool operator==(const Untyped&) const = default;
    static void describe(zarn::RecordSchema<Untyped>& s) { s.member("value", &Untyped::value); }
};

// An array of enumerations saved without items(). It holds one key, so the writer does meet an
// item that needs a name.
struct HoldsKeys {
    std::vector<KeyCode> keys{KeyCode::C};
    static void describe(zarn::RecordSchema<HoldsKeys>& s) { s.member("keys", &HoldsKeys::keys); }
};

struct HoldsUntyped {
    std::vector<Untyped> list{Untyped{}};
    static void describe(zarn::RecordSchema<HoldsUntyped>& s) { s.member("list", &HoldsUntyped::list); }
};

}  // namespace records

namespace zarn {
namespace {

using namespace records;

// The values are picked to break a careless writer or reader: 9000000000123 does not fit in 32
// bits, 2147483647 is the largest int, 0.1f and 1.0 / 3.0 have no exact decimal or binary form,
// and the text has outer spaces, characters that XML must escape and multibyte UTF-8. Empty and
// blank strings and an empty row must come back as they were. No member keeps its default, so a
// lost one shows up in a comparison.
Everything everythingSet() {
    Everything e;
    e.id = 42;
    e.tone = Color::Blue;
    e.flag = true;
    e.count = -17;
    e.big = 9000000000123LL;
    e.ratio = 0.1f;
    e.precise = 1.0 / 3.0;
    e.text = "  spaced <tags> & \"quotes\" z\xC5\xBC\xC3\xB3\xC5\x82w  ";
    e.color = Color::Green;
    e.inner = {7, "seven"};
    e.ints = {3, -1, 2147483647};
    e.words = {"a", "", "   "};
    e.flags = {true, false, true};
    e.keys = {KeyCode::C, KeyCode::UpArrow};
    e.inners = {{1, "one"}, {2, ""}};
    e.grid = {{1.5f, -0.0f}, {}, {3e-38f}};
    return e;
}

TEST(XmlRecord, EveryKindOfMemberRoundTrips) {
    const Everything written = everythingSet();
    std::string error;
    const auto text = toXml(written, "Everything", &error);
    ASSERT_TRUE(text) << error;
    Everything read;
    ASSERT_TRUE(fromXml(*text, read, "Everything", &error)) << error << "\n" << *text;
    EXPECT_EQ(read, written) << *text;
    // Needs its own check because -0.0f == 0.0f, so the comparison above would pass even if the
    // sign were lost.
    EXPECT_TRUE(std::signbit(read.grid[0][1]));
}

TEST(XmlRecord, WrittenFormIsPlainIndentedXml) {
    Settings settings;
    settings.MusicVolume = 0.5f;
    // A whole number in a float member is expected as 30, without a decimal point.
    settings.EffectsVolume = 30;
    settings.controlsMode = Color::Blue;
    const auto text = toXml(settings, "Settings");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Settings>\n"
              "  <MusicVolume>0.5</MusicVolume>\n"
              "  <EffectsVolume>30</EffectsVolume>\n"
              "  <CameraShakeEnabled>true</CameraShakeEnabled>\n"
              "  <controlsMode>Blue</controlsMode>\n"
              "  <title />\n"
              "  <ControlsKeyCodes>\n"
              "    <KeyCode>UpArrow</KeyCode>\n"
              "    <KeyCode>DownArrow</KeyCode>\n"
              "  </ControlsKeyCodes>\n"
              "</Settings>\n");
}

TEST(XmlRecord, MissionsSavedFormAndDefinitionsFile) {
    // Two lists, of two missions and of one. Only the root name is passed when writing; the names
    // below it come out as ArrayOfMission and Mission, the latter being the type name set in
    // describe.
    const std::vector<std::vector<Mission>> catalogue{{{1, 1, 2.5f, "Run"}, {2, 1, 0, "Eat"}}, {{3, 2, 0, "Jump"}}};
    const auto text = toXml(catalogue, "ArrayOfArrayOfMission");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<ArrayOfArrayOfMission>\n"
              "  <ArrayOfMission>\n"
              "    <Mission id=\"1\">\n"
              "      <Description>Run</Description>\n"
              "      <DifficultyLevel>1</DifficultyLevel>\n"
              "      <ProgressValue>2.5</ProgressValue>\n"
              "    </Mission>\n"
              "    <Mission id=\"2\">\n"
              "      <Description>Eat</Description>\n"
              "      <DifficultyLevel>1</DifficultyLevel>\n"
              "      <ProgressValue>0</ProgressValue>\n"
              "    </Mission>\n"
              "  </ArrayOfMission>\n"
              "  <ArrayOfMission>\n"
              "    <Mission id=\"3\">\n"
              "      <Description>Jump</Description>\n"
              "      <DifficultyLevel>2</DifficultyLevel>\n"
              "      <ProgressValue>0</ProgressValue>\n"
              "    </Mission>\n"
              "  </ArrayOfMission>\n"
              "</ArrayOfArrayOfMission>\n");
    std::vector<std::vector<Mission>> read;
    // Here the names of both inner levels are given explicitly, from the outside in, and match
    // those just written.
    ASSERT_TRUE(fromXml(*text, read, XmlNames("ArrayOfArrayOfMission", {"ArrayOfMission", "Mission"})));
    EXPECT_EQ(read, catalogue);

    const std::string definitions = R"(<?xml version="1.0" encoding="utf-8"?>
<MissionCollection>
  <Missions>
    <Mission id="7"><Description>Collect meat</Description><DifficultyLevel>3</DifficultyLevel></Mission>
    <Mission id="8"/>
  </Missions>
</MissionCollection>)";
    MissionCollection collection;
    std::string error;
    ASSERT_TRUE(fromXml(definitions, collection, "MissionCollection", &error)) << error;
    ASSERT_EQ(collection.missions.size(), 2u);
    EXPECT_EQ(collection.missions[0], (Mission{7, 3, 0, "Collect meat"}));
    // The element holds only its id, so the other fields keep a new Mission's defaults, such as
    // difficultyLevel 1.
    EXPECT_EQ(collection.missions[1], (Mission{8, 1, 0, ""}));
}

TEST(XmlRecord, MissingElementsKeepValuesAndUnknownOnesAreSkipped) {
    // An older layout: members in another order, one missing, others no longer known.
    const std::string text = R"(<?xml version="1.0" encoding="utf-16"?>
<Settings xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <EffectsVolume>0.25</EffectsVolume>
  <RemovedLongAgo><Deep>1</Deep></RemovedLongAgo>
  <MusicVolume>1</MusicVolume>
  <ControlsKeyCodes><KeyCode>C</KeyCode><Other>ignored</Other></ControlsKeyCodes>
</Settings>)";
    Settings settings;
    // Set to the opposite of its default, so the check below can tell a kept value from one reset
    // to true.
    settings.CameraShakeEnabled = false;
    std::string error;
    ASSERT_TRUE(fromXml(text, settings, "Settings", &error)) << error;
    EXPECT_EQ(settings.MusicVolume, 1.0f);
    EXPECT_EQ(settings.EffectsVolume, 0.25f);
    EXPECT_FALSE(settings.CameraShakeEnabled);                               // no element: the value held stays
    EXPECT_EQ(settings.ControlsKeyCodes, std::vector<KeyCode>{KeyCode::C});  // an array present replaces the old
}

// One text that must not read, with the place and reason the error has to give.
struct BadInput {
    const char* name;
    std::string text;
    int line;             // 0: no line expected
    const char* message;  // part of the error
};

// GoogleTest finds this overload through the argument's type and prints the short name in place of
// the whole struct.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class XmlRecordBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(XmlRecordBadInput, GivesALocatedErrorAndLeavesTheRecordWhole) {
    const Everything before = everythingSet();
    // Starts fully set, not empty, so a partial read shows. In BadFloat, <count>5</count> reads
    // well before <ratio> fails, yet count must still be -17 afterwards.
    Everything record = before;
    std::string error;
    EXPECT_FALSE(fromXml(GetParam().text, record, "Everything", &error));
    EXPECT_EQ(record, before);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    if (GetParam().line > 0) {
        EXPECT_NE(error.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlRecordBadInput,
    ::testing::Values(
        BadInput{"MismatchedTags", "<Everything>\n  <count>3</count>\n  <flag>true</flg>\n</Everything>", 3,
                 "malformed XML"},
        BadInput{"Empty", "", 0, "No document element"},
        BadInput{"WrongRoot", "<Settings/>", 1, "expected the root element <Everything>"},
        BadInput{"BadFloat", "<Everything>\n  <count>5</count>\n  <ratio>abc</ratio>\n</Everything>", 3,
                 "'abc' is not a valid float"},
        BadInput{"IntOutOfRange", "<Everything>\n<count>2147483648</count>\n</Everything>", 2, "not a valid int"},
        BadInput{"BadBool", "<Everything><flag>yes</flag></Everything>", 1, "not a valid boolean"},
        BadInput{"UnknownEnumName", "<Everything>\n<color>Purple</color></Everything>", 2,
                 "'Purple' is not one of Red, Green, Blue"},
        BadInput{"BadAttribute", "<Everything\n id=\"x1\"/>", 1, "attribute 'id'"},
        BadInput{"BadItemDeepInAnArray",
                 "<Everything>\n<count>9</count>\n<grid>\n<row><cell>1</cell></row>\n<row><cell>1.5.1</cell>"
                 "</row>\n</grid>\n</Everything>",
                 5, "'1.5.1' is not a valid float"}),
    [](const auto& info) { return std::string(info.param.name); });

/// `e` with every member from the `first` on (attributes first, then the elements in order) as a new record
/// holds it.
void heldFrom(Everything& e, int first) {
    // A default record supplies the values. With first = 4, id, tone, flag and count (positions 0
    // to 3) stay as set, and big and all after it go back to their defaults.
    const Everything held;
    int at = 0;
    // The position advances on every call, whether or not the member is replaced, so the calls
    // below must follow the order in Everything::describe. A generic lambda is needed because the
    // members differ in type.
    const auto take = [&](auto& member, const auto& value) {
        if (at++ >= first) member = value;
    };
    take(e.id, held.id), take(e.tone, held.tone), take(e.flag, held.flag), take(e.count, held.count);
    take(e.big, held.big), take(e.ratio, held.ratio), take(e.precise, held.precise), take(e.text, held.text);
    take(e.color, held.color), take(e.inner, held.inner), take(e.ints, held.ints), take(e.words, held.words);
    take(e.flags, held.flags), take(e.keys, held.keys), take(e.inners, held.inners), take(e.grid, held.grid);
}

TEST(XmlRecord, SalvageKeepsWhatIsWholeAndReadableAndPassesOverTheRest) {
    const std::string whole = *toXml(everythingSet(), "Everything");
    // Keeps the text up to and including the first place the marker occurs. The marker must be
    // present, or the cut would fall somewhere meaningless.
    const auto cutAfter = [&](const std::string& marker) {
        return whole.substr(0, whole.find(marker) + marker.size());
    };
    // Changes only the first match, and works on a copy so that whole stays intact for the other
    // cases.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    // Cut cases lose everything after the cut. Cutting after "<count>-1" leaves a readable -1, but
    // the saved value was -17, so count is dropped too and heldFrom starts at 3. The broken end
    // tag also costs every member after flag, although their text is still there. A value that
    // merely fails to read, in otherwise well-formed text, costs only itself.
    const struct {
        const char* name;
        std::string text;
        int passedOver;
        void (*expect)(Everything& e);  // turns everythingSet() into what the salvage must give
    } cases[] = {
        {"cut after a whole value", cutAfter("</count>"), 0, [](Everything& e) { heldFrom(e, 4); }},
        {"cut inside a value, which may have been longer", cutAfter("<count>-1"), 1,
         [](Everything& e) { heldFrom(e, 3); }},
        {"a broken end tag", replaced("</flag>", "</fl ag>"), 1, [](Everything& e) { heldFrom(e, 2); }},
        {"cut inside an item of an array", cutAfter("<a>2</a>"), 1,
         [](Everything& e) {
             // The marker first occurs in the second item of inners, so the first is whole and
             // stays while the half-read second is left out. Position 15 is grid, the only member
             // after inners.
             e.inners = {{1, "one"}};
             heldFrom(e, 15);
         }},
        {"cut after an item that closes itself", cutAfter("<row />"), 0,
         [](Everything& e) {
             // The second row is empty and so saved as <row />, which is complete by itself. The
             // cut loses just the third row, and nothing counts as passed over.
             e.grid = {{1.5f, -0.0f}, {}};
         }},
        {"a value of another layout", replaced("<color>Green</color>", "<color>Teal</color>"), 1,
         [](Everything& e) { e.color = Color::Red; }},
        {"an array item that does not read", replaced("<int>-1</int>", "<int>minus one</int>"), 1,
         [](Everything& e) {
             // The unreadable item stays in the array as 0, so the items after it keep their
             // positions.
             e.ints = {3, 0, 2147483647};
         }},
        {"an attribute that does not read", replaced("id=\"42\"", "id=\"forty-two\""), 1,
         [](Everything& e) { e.id = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Everything read;
        std::vector<std::string> passedOver;
        ASSERT_TRUE(salvageXml(c.text, read, "Everything", passedOver));
        Everything expected = everythingSet();
        // Starts from the full record and applies the loss this case should cause, so members the
        // case doesn't mention are checked as well.
        c.expect(expected);
        EXPECT_EQ(read, expected) << c.text;
        EXPECT_EQ(static_cast<int>(passedOver.size()), c.passedOver) << ::testing::PrintToString(passedOver);
    }

    // Megabytes cut short inside elements nested deep, which a record never reads, are read past at once.
    std::string deep = cutAfter("</count>") + "<notes>";
    // None of these 200000 tags is closed. A reader that called itself once per level could run
    // out of stack here, and one that rescanned the rest at each level would be very slow.
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    Everything read;
    std::vector<std::string> passedOver;
    ASSERT_TRUE(salvageXml(deep, read, "Everything", passedOver));
    EXPECT_EQ(read.count, -17);

    // With another root element, or none at all, there is nothing to salvage: the call returns
    // false and the record keeps its values.
    Everything untouched = everythingSet();
    EXPECT_FALSE(salvageXml("<Other><count>3</count></Other>", untouched, "Everything", passedOver));
    EXPECT_FALSE(salvageXml("\x01\x02 no root", untouched, "Everything", passedOver));
    EXPECT_EQ(untouched, everythingSet());
}

TEST(XmlRecord, FloatsAndDoublesRoundTripBitForBit) {
    // Neither a type name nor items() is given; arrays of plain numbers can still be written and
    // read.
    struct Numbers {
        std::vector<float> floats;
        std::vector<double> doubles;
        static void describe(RecordSchema<Numbers>& s) {
            s.member("floats", &Numbers::floats);
            s.member("doubles", &Numbers::doubles);
        }
    };
    Numbers written;
    // Covers the edges of the type: 16777216 is 2^24, beyond which a float can no longer hold
    // every whole number, and min, denorm_min, max and lowest mark the ends of its range. 1.0f /
    // 3.0f needs enough digits to come back as the same float.
    written.floats = {0.1f,
                      1.0f / 3.0f,
                      16777216.0f,
                      16777215.0f,
                      123456.789f,
                      1e-7f,
                      -0.0f,
                      std::numeric_limits<float>::min(),
                      std::numeric_limits<float>::denorm_min(),
                      std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::lowest()};
    written.doubles = {
        0.1,      1.0 / 3.0, 1e300, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
        -2.5e-300};
    const auto text = toXml(written, "Numbers");
    ASSERT_TRUE(text);
    Numbers read;
    ASSERT_TRUE(fromXml(*text, read));
    // Fatal on a mismatch, because the loops below index both vectors by the written sizes.
    ASSERT_EQ(read.floats.size(), written.floats.size());
    ASSERT_EQ(read.doubles.size(), written.doubles.size());
    // Compares the bits, since == would take -0.0f and 0.0f for equal.
    for (std::size_t i = 0; i < written.floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.floats[i]), std::bit_cast<std::uint32_t>(written.floats[i]))
            << written.floats[i];
    for (std::size_t i = 0; i < written.doubles.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.doubles[i]), std::bit_cast<std::uint64_t>(written.doubles[i]))
            << written.doubles[i];
}

TEST(XmlRecord, NonFiniteNumbersAreWrittenAndReadBack) {
    struct Odd {
        float a = 0, b = 0, c = 0;
        double d = 0;
        static void describe(RecordSchema<Odd>& s) {
            s.member("a", &Odd::a);
            s.member("b", &Odd::b);
            s.member("c", &Odd::c);
            s.member("d", &Odd::d);
        }
    };
    // Fills a, b, c and d in order of declaration.
    Odd odd{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
            -std::numeric_limits<float>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    const auto text = toXml(odd, "Odd");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<a>NaN</a>"), std::string::npos);
    EXPECT_NE(text->find("<b>INF</b>"), std::string::npos);
    EXPECT_NE(text->find("<c>-INF</c>"), std::string::npos);
    Odd read;
    ASSERT_TRUE(fromXml(*text, read));
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(read.a));
    EXPECT_EQ(read.b, std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.c, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(read.d));

    // Reading accepts more spellings than writing produces: Infinity, -Infinity and nan besides
    // INF, -INF and NaN.
    Odd spelled;
    ASSERT_TRUE(fromXml("<Odd><a>Infinity</a><b>-Infinity</b><c>nan</c></Odd>", spelled));
    EXPECT_EQ(spelled.a, std::numeric_limits<float>::infinity());
    EXPECT_EQ(spelled.b, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(spelled.c));
}

TEST(XmlRecord, ValuesThatCannotBeSavedGiveNoTextAndSayWhy) {
    Everything unnamed;
    // Color names only 0 to 2, but a scoped enumeration has int beneath it by default, so holding
    // 9 is well defined.
    unnamed.color = static_cast<Color>(9);
    // Shared by the three failures below and cleared between them, so that a message left by one
    // cannot satisfy the check of the next.
    std::string error;
    EXPECT_FALSE(toXml(unnamed, "Everything", &error));
    EXPECT_NE(error.find("<color>: the value 9 of its enumeration has no name"), std::string::npos) << error;

    // Items of a record without a type name need a name from the member.
    error.clear();
    EXPECT_FALSE(toXml(HoldsUntyped{}, "HoldsUntyped", &error));
    EXPECT_NE(error.find("<list> has no item name"), std::string::npos) << error;
    // So do the items of an array of enumerations.
    error.clear();
    EXPECT_FALSE(toXml(HoldsKeys{}, "HoldsKeys", &error));
    EXPECT_NE(error.find("<keys> has no item name"), std::string::npos) << error;
}

}  // namespace
}  // namespace zarn
