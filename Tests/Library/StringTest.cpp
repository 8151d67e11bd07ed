#include "StandIn/Host/Host.h"
#include "Util/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

using Util::TString;

// Reads a block the way the host does: by its offsets.
template <class Field>
Field FieldAt(const TString& string, std::uint64_t offset) {
    Field value;
    std::memcpy(&value, string.c_str() - 32 + offset, sizeof value);
    return value;
}

int Count(const TString& string) {
    return FieldAt<std::uint16_t>(string, 0);
}

std::uint64_t BlockSize(const TString& string) {
    return FieldAt<std::uint64_t>(string, 16);
}

void ExpectSound(const TString& string, const std::string& text) {
    ASSERT_EQ(string.c_str(), text);
    ASSERT_EQ(FieldAt<std::uint8_t>(string, 2), string.c_str() == TString::SharedEmpty() ? 9 : 1);
    ASSERT_EQ(FieldAt<std::uint8_t>(string, 3), 36);
    ASSERT_EQ(FieldAt<std::uint64_t>(string, 8), text.size() + 1);
    ASSERT_GT(BlockSize(string), text.size() + 36);
    ASSERT_EQ(FieldAt<std::uint32_t>(string, 24), 0xfdfdfdfd);
    ASSERT_EQ(FieldAt<std::uint32_t>(string, BlockSize(string) - 4), 0xfdfdfdfd);
}

TEST(String, BlocksFollowTheSizeAndGrowthRules) {
    EXPECT_EQ(TString(nullptr).c_str(), TString::SharedEmpty());
    EXPECT_EQ(BlockSize(TString()), 38);
    EXPECT_EQ(BlockSize(TString("a")), 38);
    EXPECT_EQ(BlockSize(TString("ab")), 40);
    EXPECT_EQ(BlockSize(TString("abc")), 40);

    const std::pair<std::size_t, std::uint64_t> capacities[] = {
        {3, 32}, {33, 64}, {4096, 4096}, {4097, 8192}, {8192, 12288}};
    for (const auto& [needed, capacity] : capacities) {
        TString string("a");
        string += std::string(needed - 2, 'x').c_str();
        EXPECT_EQ(BlockSize(string), capacity + 36) << needed;
    }
}

TEST(String, AgreesWithTheStandardStringOverRandomOperations) {
    TString::SharedEmpty();
    const long blocksBefore = StandIn::StringMemory().liveBlocks;
    {
        std::mt19937 random(1);
        std::array<TString, 5> strings;
        std::array<std::string, 5> models;
        for (int round = 0; round < 30'000; ++round) {
            const std::size_t from = random() % strings.size();
            const std::size_t to = random() % strings.size();
            const std::string text(random() % (round % 50 == 0 ? 6000 : 20), static_cast<char>('a' + round % 26));
            const std::size_t offset = random() % (models[from].size() + 1);
            TString& string = strings[to];
            std::string& model = models[to];
            // clang-format off
            switch (model.size() > 30'000 ? 0 : random() % 9) {
            case 0: string.Clear();                           model.clear();                        break;
            case 1: string = text.c_str();                    model = text;                         break;
            case 2: string += text.c_str();                   model += text;                        break;
            case 3: string += strings[from];                  model += models[from];                break;
            case 4: string = strings[from];                   model = models[from];                 break;
            case 5: string += strings[from].c_str() + offset; model += models[from].substr(offset); break;
            case 6: string = strings[from].c_str() + offset;  model = models[from].substr(offset);  break;
            case 7: string.Format("%s%s", string.c_str(), text.c_str()); model += text;             break;
            default: string.Reserve(false, text.size());
            }
            // clang-format on
            for (std::size_t i = 0; i < strings.size(); ++i) {
                ASSERT_NO_FATAL_FAILURE(ExpectSound(strings[i], models[i])) << "round " << round;
                const auto sharers = std::ranges::count(strings, strings[i].c_str(), &TString::c_str);
                ASSERT_EQ(Count(strings[i]), strings[i].c_str() == TString::SharedEmpty() ? 1 : sharers);
            }
        }
    }
    EXPECT_EQ(StandIn::StringMemory().liveBlocks, blocksBefore);
}

TEST(String, AWritersCopyOfASharedBlockKeepsTheHostsHeaderFields) {
    TString first("shared text");
    char* header = const_cast<char*>(first.c_str()) - 32;
    header[2] |= 4;
    std::memcpy(header + 4, "ABCD", 4);
    std::memcpy(header + 28, "WXYZ", 4);
    const TString second = first;
    ASSERT_EQ(Count(first), 2);

    first += " and more";

    ASSERT_NE(first.c_str(), second.c_str());
    EXPECT_STREQ(first.c_str(), "shared text and more");
    EXPECT_EQ(Count(first), 1);
    EXPECT_EQ(Count(second), 1);
    EXPECT_EQ(FieldAt<std::uint8_t>(first, 2), 5);
    EXPECT_EQ(std::string(first.c_str() - 32 + 4, 4), "ABCD");
    EXPECT_EQ(std::string(first.c_str() - 32 + 28, 4), "WXYZ");
    EXPECT_GE(BlockSize(first), BlockSize(second));
    EXPECT_EQ(FieldAt<std::uint32_t>(first, BlockSize(first) - 4), 0xfdfdfdfd);
    EXPECT_EQ(FieldAt<std::uint64_t>(first, 8), 21);
}

TEST(String, AppendingToAStaticBlockKeepsItsText) {
    TString host("static text");
    char* header = const_cast<char*>(host.c_str()) - 32;
    header[2] |= 8;
    TString sharer = host;
    ASSERT_EQ(sharer.c_str(), host.c_str());

    sharer += " and more";

    ExpectSound(sharer, "static text and more");
    EXPECT_STREQ(host.c_str(), "static text");
    EXPECT_EQ(Count(host), 1);
    header[2] &= ~8; // so that the test frees it
}

TEST(String, IsSharedUntilTheCountIsAtItsLimit) {
    const TString first("text");
    const std::vector<TString> copies(65534, first);
    EXPECT_EQ(Count(first), 65535);
    TString last;
    last += first;
    EXPECT_NE(last.c_str(), first.c_str());
    EXPECT_EQ(Count(first), 65535);
    ExpectSound(last, "text");
}

TEST(String, KeepsItsTextWhenThereIsNoMemory) {
    TString unique("one");
    TString shared("two");
    const TString sharer = shared;
    TString empty;

    StandIn::StringMemory().allocationsLeft = 0;
    for (TString* string : {&unique, &shared, &empty}) {
        EXPECT_THROW(*string += "something longer", std::bad_alloc);
        EXPECT_THROW(*string = "something longer", std::bad_alloc);
        string->Format("%d", 1);
    }
    EXPECT_THROW(Util::Formatted("%d", 1), std::bad_alloc);
    StandIn::StringMemory().allocationsLeft = -1;

    ExpectSound(unique, "one");
    ExpectSound(shared, "two");
    ExpectSound(empty, "");
    EXPECT_EQ(Count(sharer), 2);
}

} // namespace
