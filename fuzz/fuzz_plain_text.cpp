// Input, from the back: the number format and the 64 bits that awkwardDouble makes a value of.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "awkward_doubles.h"
#include "format_maker.h"
#include "fuzz_check.h"
#include "plain_text_reference.h"
#include "tavrin/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    const double value = tavrin::fuzzing::awkwardDouble(input.ConsumeIntegral<std::uint64_t>());
    tavrin::fuzzing::check(tavrin::toPlainText(value, format) == tavrin::fuzzing::referencePlainText(value, format),
                           "toPlainText differs from the reference");
    return 0;
}
