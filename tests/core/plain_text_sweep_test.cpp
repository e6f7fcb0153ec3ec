// toPlainText against the frozen copy of the digit-by-digit writer it replaced, which the fuzz target
// fuzz_plain_text holds it against too: the same texts over a fixed sweep of awkward doubles.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "awkward_doubles.h"
#include "plain_text_reference.h"
#include "tavrin/number_text.h"

namespace tavrin {
namespace {

TEST(PlainTextSweep, WritesWhatTheDigitByDigitWriterWrote) {
    const std::array<NumberFormat, 4> formats = {{
        {},
        {",", ".", {3}, true},
        {"\u066B", "\u066C", {3}, true},  // a separator of two bytes
        {"", ",", {3}, true},             // no separator of its own: "." is written
    }};
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t bits = random();
        const double value = fuzzing::awkwardDouble(bits);
        const NumberFormat& format = formats[static_cast<std::size_t>(i) % formats.size()];
        ASSERT_EQ(toPlainText(value, format), fuzzing::referencePlainText(value, format))
            << "the bits " << std::hex << std::bit_cast<std::uint64_t>(value);
    }
}

}  // namespace
}  // namespace tavrin
