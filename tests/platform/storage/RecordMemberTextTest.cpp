// One member of a record, reached by its saved name, as text: what tools read and set without a table of their own.

#include <gtest/gtest.h>

#include "platform/storage/XmlRecord.h"

namespace zarn {
namespace {

enum class Mood { Calm = 0, Angry = 1 };

// The defaults double as the expected values of the refusal test, so changing one here means
// changing the checks there. 0.5f is exact in binary, which lets it be compared with ==.
struct Beast {
    int legs = 4;
    Mood mood = Mood::Calm;
    float weight = 0.5f;
    std::string name = "Rex";
    std::vector<bool> teeth{true, false};

    static void describe(RecordSchema<Beast>& s) {
        s.typeName("Beast");
        s.attribute("legs", &Beast::legs);
        s.member("mood", &Beast::mood);
        s.member("weight", &Beast::weight);
        s.member("name", &Beast::name);
        s.member("teeth", &Beast::teeth);
    }
};

}  // namespace

// Stands in zarn itself, outside the unnamed namespace, because a specialization has to be
// declared in a namespace that encloses its template. It must also come before the first use that
// would instantiate enumNames<Mood>.
template <>
inline const EnumNames<Mood> enumNames<Mood>{{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};

namespace {

const RecordSchema<Beast>& schema() { return xmlrecord::schemaFor<Beast>(); }

std::string textOf(const Beast& beast, std::string_view member) {
    std::string text;
    xmlrecord::XmlContext context;
    // Not fatal: on failure the helper still returns whatever text holds, so the caller's
    // comparison reports as well.
    EXPECT_TRUE(schema().memberText(beast, member, text, context)) << context.error();
    return text;
}

TEST(RecordMemberText, GivesEachKindOfMemberInItsSavedForm) {
    Beast beast;
    beast.weight = 1e-7f;
    EXPECT_EQ(textOf(beast, "legs"), "4");
    EXPECT_EQ(textOf(beast, "mood"), "Calm");
    EXPECT_EQ(textOf(beast, "weight"), "1e-07");
    EXPECT_EQ(textOf(beast, "name"), "Rex");
    // The text of an array is its items one after another, with no <teeth> element around them.
    EXPECT_EQ(textOf(beast, "teeth"), "<boolean>true</boolean><boolean>false</boolean>");
    EXPECT_TRUE(schema().has("teeth"));
    EXPECT_FALSE(schema().has("tail"));
}

TEST(RecordMemberText, SetsPlainMembersAsReadingASaveWould) {
    Beast beast;
    xmlrecord::XmlContext context;
    // The plus sign here and the spaces around 2.5 below are accepted, and an empty string is a
    // real value for name: it replaces "Rex".
    ASSERT_TRUE(schema().setMemberText(beast, "legs", "+6", context));
    ASSERT_TRUE(schema().setMemberText(beast, "mood", "Angry", context));
    ASSERT_TRUE(schema().setMemberText(beast, "weight", " 2.5 ", context));
    ASSERT_TRUE(schema().setMemberText(beast, "name", "", context));
    EXPECT_EQ(beast.legs, 6);
    EXPECT_EQ(beast.mood, Mood::Angry);
    EXPECT_EQ(beast.weight, 2.5f);
    EXPECT_EQ(beast.name, "");
}

TEST(RecordMemberText, RefusesWhatItCannotSetAndChangesNothing) {
    const struct {
        const char* member;
        const char* text;
        const char* reason;
    } cases[] = {
        {"tail", "1", "no member 'tail'"},
        {"legs", "four", "'four' is not a valid int"},
        {"legs", "4.5", "'4.5' is not a valid int"},
        {"mood", "calm", "'calm' is not one of Calm, Angry"},
        {"weight", "heavy", "'heavy' is not a valid float"},
        {"teeth", "true", "'teeth' is not a plain value"},
    };
    for (const auto& c : cases) {
        // A new Beast for each case keeps the cases independent, so the checks below can compare
        // with the defaults.
        Beast beast;
        xmlrecord::XmlContext context;
        EXPECT_FALSE(schema().setMemberText(beast, c.member, c.text, context)) << c.member;
        // Looks for the reason as a part of the error, so the message may carry more text around
        // it.
        EXPECT_NE(context.error().find(c.reason), std::string::npos) << c.member << ": " << context.error();
        EXPECT_EQ(beast.legs, 4);
        EXPECT_EQ(beast.mood, Mood::Calm);
        EXPECT_EQ(beast.weight, 0.5f);
        EXPECT_EQ(beast.teeth.size(), 2u);
    }
    std::string text;
    xmlrecord::XmlContext context;
    EXPECT_FALSE(schema().memberText(Beast{}, "tail", text, context));
    EXPECT_NE(context.error().find("no member 'tail'"), std::string::npos);
}

}  // namespace
}  // namespace zarn
