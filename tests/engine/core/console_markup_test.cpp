/*
 * Runs each row of a table through ConsoleText twice, with colours on and with colours off, and
 * compares the results with the two texts in the row.
 */
#include "engine/core/console_markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct MarkupCase {
    std::string_view text;
    std::string_view coloured;
    std::string_view plain;
};

// Closing an inner tag writes the enclosing colour again, so red, blue, red comes out in full. An
// unknown colour name repeats the current colour, a colour left open is reset at the end, and a
// tag without its closing bracket stays as text.
constexpr MarkupCase kCases[] = {
    {"no tags", "no tags", "no tags"},
    {"<color=green>自动出售！</color>", "\x1b[38;2;0;128;0m自动出售！\x1b[39m", "自动出售！"},
    {"<color=#ff8000>[Ads]</color>\tloaded", "\x1b[38;2;255;128;0m[Ads]\x1b[39m\tloaded", "[Ads]\tloaded"},
    {"<color=#ff800080>half</color>", "\x1b[38;2;255;128;0mhalf\x1b[39m", "half"},
    {"<color=red>a<color=blue>b</color>c</color>", "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m",
     "abc"},
    {"<color=red>a<color=nonsense>b</color></color>",
     "\x1b[38;2;255;0;0ma\x1b[38;2;255;0;0mb\x1b[38;2;255;0;0m\x1b[39m", "ab"},
    {"<color=red>left open", "\x1b[38;2;255;0;0mleft open\x1b[39m", "left open"},
    {"stray </color> and 1 < 2 <b>bold</b> <color=red", "stray \x1b[39m and 1 < 2 <b>bold</b> <color=red",
     "stray  and 1 < 2 <b>bold</b> <color=red"},
};

TEST(ConsoleMarkup, ColourTagsBecomeTheTerminalsColoursOrAreDropped) {
    for (const MarkupCase& markup : kCases) {
        EXPECT_EQ(ConsoleText(markup.text, true), markup.coloured) << markup.text;
        EXPECT_EQ(ConsoleText(markup.text, false), markup.plain) << markup.text;
    }
}

}  // namespace
}  // namespace engine
