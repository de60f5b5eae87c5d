/*
 * Checks decoding UTF-8 to code points, encoding them again and removing the last character, with
 * malformed bytes among the input.
 */
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

TEST(Utf8, DecodesMixedTextAndReplacesMalformedBytes) {
    EXPECT_THAT(DecodeUtf8("a\xE9\x87\x91"), ElementsAre(U'a', U'金'));
    // A lone continuation byte, a cut-off sequence and an overlong slash each become one replacement.
    EXPECT_THAT(DecodeUtf8("\x80z\xE9\x87"), ElementsAre(0xFFFD, U'z', 0xFFFD, 0xFFFD));
    EXPECT_THAT(DecodeUtf8("\xC0\xAF"), ElementsAre(0xFFFD, 0xFFFD));
    std::string text;
    // These four take one, two, three and four bytes, so each length of encoding makes the round
    // trip.
    for (char32_t code : {U'x', U'é', U'金', U'😀'})
        AppendUtf8(text, code);
    EXPECT_THAT(DecodeUtf8(text), ElementsAre(U'x', U'é', U'金', U'😀'));
}

TEST(Utf8, RemovesWholeCharactersFromTheEnd) {
    std::string text = "a金😀";
    RemoveLastCodePoint(text);
    EXPECT_EQ(text, "a金");
    RemoveLastCodePoint(text);
    EXPECT_EQ(text, "a");
    RemoveLastCodePoint(text);
    // The text is already empty here, and removing once more must do nothing.
    RemoveLastCodePoint(text);
    EXPECT_EQ(text, "");
    // A stray continuation byte goes alone, without taking the b before it.
    std::string broken = "ab\x80";
    RemoveLastCodePoint(broken);
    EXPECT_EQ(broken, "ab");
}

} // namespace
} // namespace fortsack
