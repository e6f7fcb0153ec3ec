#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

struct RowCase {
    const char* name;
    std::size_t row;
    std::string_view species;
    std::uint32_t steps;
};

class HatchRowAt : public ::testing::TestWithParam<RowCase> {};

TEST_P(HatchRowAt, HoldsTheSpeciesAndItsSteps) {
    const RowCase& c = GetParam();
    ASSERT_LT(c.row, hatchTable().size());
    EXPECT_EQ(hatchTable()[c.row].name, c.species);
    EXPECT_EQ(hatchTable()[c.row].steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HatchRowAt,
    ::testing::Values(
        RowCase{"first_row_is_abra", 0, "Abra", 5120}, RowCase{"apostrophe_name", 42, "Farfetch'd", 5120},
        RowCase{"magikarp_is_the_shortest", 74, "Magikarp", 1280}, RowCase{"added_marill", 80, "Marill", 2560},
        RowCase{"added_minun", 85, "Minun", 5120}, RowCase{"name_with_stop_and_space", 87, "Mr. Mime", 6400},
        RowCase{"hyphen_name_female", 91, "Nidoran-F", 5120}, RowCase{"hyphen_name_male", 92, "Nidoran-M", 5120},
        RowCase{"poochyena_spelled_right", 109, "Poochyena", 3840},
        RowCase{"rhyhorn_spelled_right", 117, "Rhyhorn", 5120}, RowCase{"unown_keeps_its_row", 168, "Unown", 10240},
        RowCase{"added_wobbuffet", 177, "Wobbuffet", 5120}, RowCase{"last_row_is_zubat", 184, "Zubat", 3840}),
    RowName{});

TEST(HatchTable, StepsAreMultiplesOf1280UpTo10240AndOnlyMagikarpTakes1280) {
    for (const HatchRow& row : hatchTable()) {
        EXPECT_TRUE(row.steps % 1280 == 0 && row.steps >= 1280 && row.steps <= 10240) << row.name;
        EXPECT_EQ(row.steps == 1280, row.name == "Magikarp") << row.name;
    }
}

std::map<std::string_view, std::vector<int>> categoriesOfEachName() {
    std::map<std::string_view, std::vector<int>> categories;
    for (int k = 1; k <= kCategoryCount; ++k) {
        for (const std::string_view name : categorySpecies(k)) {
            categories[name].push_back(k);
        }
    }
    return categories;
}

TEST(CategorySpecies, EveryNameStandsInOneListOnly) {
    const auto categories = categoriesOfEachName();
    EXPECT_EQ(categories.size(), 386u);
    for (const auto& [name, ks] : categories) {
        EXPECT_EQ(ks.size(), 1u) << name;
    }
}

struct MemberCase {
    const char* name;
    std::string_view species;
    int category;
};

class CategoryMember : public ::testing::TestWithParam<MemberCase> {};

TEST_P(CategoryMember, StandsInItsCategory) {
    const auto categories = categoriesOfEachName();
    const auto found = categories.find(GetParam().species);
    ASSERT_NE(found, categories.end());
    EXPECT_EQ(found->second, std::vector<int>{GetParam().category});
}

INSTANTIATE_TEST_SUITE_P(Lists, CategoryMember,
                         ::testing::Values(MemberCase{"donphan_in_category_3", "Donphan", 3},
                                           MemberCase{"unown_in_category_3", "Unown", 3},
                                           MemberCase{"growlithe_in_category_5", "Growlithe", 5},
                                           MemberCase{"poochyena_in_category_3", "Poochyena", 3},
                                           MemberCase{"rhyhorn_in_category_5", "Rhyhorn", 5}),
                         RowName{});

// The window shows these lists in sorted list boxes, which must not reorder them, however they weigh
// punctuation.
std::string sortKey(std::string_view name, bool punctuationCounts) {
    std::string key;
    for (const char c : name) {
        if (punctuationCounts || std::isalnum(static_cast<unsigned char>(c))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

std::vector<std::string_view> names(int list) {
    if (list > 0) {
        const auto species = categorySpecies(list);
        return {species.begin(), species.end()};
    }
    std::vector<std::string_view> hatchNames;
    for (const HatchRow& row : hatchTable()) {
        hatchNames.push_back(row.name);
    }
    return hatchNames;
}

class NameList : public ::testing::TestWithParam<int> {};  // 0: the hatch table, k: category k

TEST_P(NameList, IsStrictlySortedIgnoringCase) {
    const std::vector<std::string_view> list = names(GetParam());
    for (const bool punctuationCounts : {true, false}) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_LT(sortKey(list[i - 1], punctuationCounts), sortKey(list[i], punctuationCounts))
                << list[i - 1] << " before " << list[i] << (punctuationCounts ? "" : " without punctuation");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, NameList, ::testing::Range(0, kCategoryCount + 1), [](const auto& row) {
    return row.param == 0 ? std::string("hatch_table") : "category_" + std::to_string(row.param);
});

}  // namespace
}  // namespace tavrin
