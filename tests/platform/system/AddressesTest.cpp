/*
 * Feeds XML text and files to the address list and checks both what can be looked up and what gets
 * logged. The fixture subscribes to the log and collects error messages, so a test can tell a
 * quiet result from a reported one. Bad input still yields a usable object holding the entries
 * read before the fault, and a parameterized suite checks the file name and line in each such
 * message.
 */
#include "platform/system/Addresses.h"
#include "platform/system/LogHook.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

class AddressesTest : public ::testing::Test {
protected:
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed first and its callback does not outlive the vector
    // it writes to.
    LogHook::Subscription logged = LogHook::subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
};

TEST_F(AddressesTest, GivesListedAddressesAndLogsUnknownKeys) {
    const Addresses addresses = Addresses::parse(R"(<?xml version="1.0" encoding="utf-8"?>
<Addresses>
  <!-- the store page -->
  <Address key="RatingPage" url="https://example.com/rate?a=1&amp;b=2"/>
  <Address key="NewsletterServer" url=""/>
</Addresses>)",
                                                 "Addresses.xml");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(addresses.size(), 2u);
    EXPECT_EQ(addresses.get("RatingPage"), "https://example.com/rate?a=1&b=2");
    // An entry listed with an empty url is still an entry. get() returns "" for it and for an
    // unknown key alike, so has() or the logged error is what tells them apart.
    EXPECT_TRUE(addresses.has("NewsletterServer"));
    EXPECT_EQ(addresses.get("NewsletterServer"), "");
    EXPECT_TRUE(errors.empty());

    EXPECT_FALSE(addresses.has("SiblingGamePage"));
    EXPECT_EQ(addresses.get("SiblingGamePage"), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'SiblingGamePage'"), std::string::npos) << errors[0];
}

struct BadFile {
    const char* name;
    const char* text;
    const char* logged;
    std::size_t kept;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class AddressesBadFile : public AddressesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AddressesBadFile, IsALocatedErrorAndKeepsWhatWasRead) {
    const Addresses addresses = Addresses::parse(GetParam().text, "Config/Addresses.xml");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().logged), std::string::npos) << errors[0];
    EXPECT_EQ(addresses.size(), GetParam().kept);
    // For the repeated key this shows that the earlier entry wins: "first" stays and "second" is
    // dropped. Cases that keep nothing skip the check.
    if (addresses.has("A")) {
        EXPECT_EQ(addresses.get("A"), "first");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressesBadFile,
    ::testing::Values(
        BadFile{"Malformed", "<Addresses>\n<Address key=\"A\" url=\"x\">\n</Addresses>", "Config/Addresses.xml:3:", 0},
        BadFile{"WrongRoot", "<Links/>", "Config/Addresses.xml:1: the addresses file's root element", 0},
        BadFile{"RepeatedKey",
                "<Addresses>\n<Address key=\"A\" url=\"first\"/>\n<Address key=\"A\" url=\"second\"/>\n</Addresses>",
                "Config/Addresses.xml:3: the address 'A' is listed twice", 1},
        BadFile{"NamelessEntry", "<Addresses>\n<Address key=\"A\" url=\"first\"/>\n<Address url=\"y\"/>\n</Addresses>",
                "Config/Addresses.xml:3: expected <Address", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressesTest, MissingFileIsAnErrorNotACrash) {
    const Addresses addresses = Addresses::load("/nonexistent/Addresses.xml");
    EXPECT_EQ(addresses.size(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/Addresses.xml"), std::string::npos);
}

TEST_F(AddressesTest, TheGamesAddressesFileReadsCleanly) {
    const Addresses addresses = Addresses::load(ZARN_ADDRESSES_FILE);
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(addresses.size(), 0u);
}

}  // namespace
}  // namespace zarn
