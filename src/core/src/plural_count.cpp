#include "tavrin/plural_count.h"

#include <cmath>
#include <optional>

#include "tavrin/number_text.h"

namespace tavrin {

namespace {

// Whether the figure writes its number with a fraction or an exponent, as "1.0" or "1e0" do.
bool hasFractionOrExponent(std::string_view figure, const NumberFormat& format) {
    return figure.find(decimalSeparatorOf(format)) != std::string_view::npos ||
           figure.find_first_of("eE") != std::string_view::npos;
}

}  // namespace

int pluralCount(std::string_view figure, const NumberFormat& format) {
    const std::optional<double> value = toNumber(figure, format);
    if (!value) {
        return 2;
    }
    if (*value == 1.0 && !hasFractionOrExponent(figure, format)) {
        return 1;
    }
    return std::fabs(*value) < 2.0 ? 0 : 2;
}

}  // namespace tavrin
