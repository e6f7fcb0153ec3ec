#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

constexpr NameLanguage kLanguages[] = {NameLanguage::English,
                                       NameLanguage::French,
                                       NameLanguage::German,
                                       NameLanguage::Spanish,
                                       NameLanguage::Japanese,
                                       NameLanguage::Korean,
                                       NameLanguage::SimplifiedChinese,
                                       NameLanguage::TraditionalChinese};

TEST(SpeciesNames, NumbersTheSpeciesInOrderWithANameInEachLanguage) {
    int expected = 1;
    for (const SpeciesNames& species : speciesNames()) {
        EXPECT_EQ(species.dexNumber, expected++);
        for (const NameLanguage language : kLanguages) {
            EXPECT_FALSE(species.name(language).empty()) << species.dexNumber;
        }
    }
}

// Two species whose names in one language fold alike could not be told apart by a player typing that language.
TEST(SpeciesNames, FoldingKeepsEveryLanguagesNamesApart) {
    for (const NameLanguage language : kLanguages) {
        std::set<std::string> folded;
        for (const SpeciesNames& species : speciesNames()) {
            EXPECT_TRUE(folded.insert(foldName(species.name(language)).text).second)
                << species.name(language) << " folds like another species' name";
        }
    }
}

struct PinnedName {
    const char* name;
    int dexNumber;
    NameLanguage language;
    std::string_view text;
};

class PinnedNames : public ::testing::TestWithParam<PinnedName> {};

TEST_P(PinnedNames, StandAsTheDataSetWritesThem) {
    EXPECT_EQ(speciesNames()[static_cast<std::size_t>(GetParam().dexNumber - 1)].name(GetParam().language),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PinnedNames,
    ::testing::Values(PinnedName{"english_first", 1, NameLanguage::English, "Bulbasaur"},
                      PinnedName{"english_female_sign", 29, NameLanguage::English, "Nidoran♀"},
                      PinnedName{"english_capital_oh", 250, NameLanguage::English, "Ho-Oh"},
                      PinnedName{"english_last", 386, NameLanguage::English, "Deoxys"},
                      PinnedName{"french", 1, NameLanguage::French, "Bulbizarre"},
                      PinnedName{"french_accent", 133, NameLanguage::French, "Évoli"},
                      PinnedName{"french_ligature", 102, NameLanguage::French, "Nœunœuf"},
                      PinnedName{"french_abbreviation", 122, NameLanguage::French, "M. Mime"},
                      PinnedName{"french_official_pineco", 204, NameLanguage::French, "Pomdepik"},
                      PinnedName{"german", 1, NameLanguage::German, "Bisasam"},
                      PinnedName{"german_farfetchd", 83, NameLanguage::German, "Porenta"},
                      PinnedName{"spanish_curly_apostrophe", 83, NameLanguage::Spanish, "Farfetch’d"},
                      PinnedName{"spanish_male_sign", 32, NameLanguage::Spanish, "Nidoran♂"},
                      PinnedName{"japanese", 1, NameLanguage::Japanese, "フシギダネ"},
                      PinnedName{"japanese_cubone_unvoiced", 104, NameLanguage::Japanese, "カラカラ"},
                      PinnedName{"japanese_marowak_voiced", 105, NameLanguage::Japanese, "ガラガラ"},
                      PinnedName{"japanese_ascii_digit", 233, NameLanguage::Japanese, "ポリゴン2"},
                      PinnedName{"korean", 1, NameLanguage::Korean, "이상해씨"},
                      PinnedName{"korean_last", 386, NameLanguage::Korean, "테오키스"},
                      PinnedName{"simplified_chinese", 1, NameLanguage::SimplifiedChinese, "妙蛙种子"},
                      PinnedName{"simplified_chinese_nidoran_f", 29, NameLanguage::SimplifiedChinese, "尼多兰"},
                      PinnedName{"simplified_chinese_primeape", 57, NameLanguage::SimplifiedChinese, "火暴猴"},
                      PinnedName{"simplified_chinese_numeral", 233, NameLanguage::SimplifiedChinese, "多边兽Ⅱ"},
                      PinnedName{"traditional_chinese", 1, NameLanguage::TraditionalChinese, "妙蛙種子"},
                      PinnedName{"traditional_chinese_nidoran_f", 29, NameLanguage::TraditionalChinese, "尼多蘭"},
                      PinnedName{"traditional_chinese_typhlosion", 157, NameLanguage::TraditionalChinese, "火爆獸"},
                      PinnedName{"traditional_chinese_numeral", 233, NameLanguage::TraditionalChinese, "多邊獸Ⅱ"}),
    RowName{});

struct ListNameCase {
    const char* name;
    std::string_view listName;
    int dexNumber;
};

class ListNameNumber : public ::testing::TestWithParam<ListNameCase> {};

TEST_P(ListNameNumber, IsTheSpecies) {
    EXPECT_EQ(dexNumberOf(GetParam().listName), GetParam().dexNumber);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListNameNumber,
                         ::testing::Values(ListNameCase{"first", "Bulbasaur", 1}, ListNameCase{"last", "Deoxys", 386},
                                           ListNameCase{"hyphen_for_female_sign", "Nidoran-F", 29},
                                           ListNameCase{"hyphen_for_male_sign", "Nidoran-M", 32},
                                           ListNameCase{"lower_case_oh", "Ho-oh", 250},
                                           ListNameCase{"apostrophe", "Farfetch'd", 83},
                                           ListNameCase{"stop_and_space", "Mr. Mime", 122},
                                           ListNameCase{"digit", "Porygon2", 233},
                                           ListNameCase{"mended_poochyena", "Poochyena", 261},
                                           ListNameCase{"mended_rhyhorn", "Rhyhorn", 111},
                                           ListNameCase{"no_species", "Missingno", 0}, ListNameCase{"empty", "", 0}),
                         RowName{});

std::vector<std::string_view> everyListName() {
    std::vector<std::string_view> names;
    for (int k = 1; k <= kCategoryCount; ++k) {
        names.insert(names.end(), categorySpecies(k).begin(), categorySpecies(k).end());
    }
    for (const HatchRow& row : hatchTable()) {
        names.push_back(row.name);
    }
    return names;
}

TEST(ListNames, EachHasANumberAndANameInEachLanguage) {
    for (const std::string_view listName : everyListName()) {
        const int dexNumber = dexNumberOf(listName);
        ASSERT_TRUE(dexNumber >= 1 && dexNumber <= kSpeciesCount) << listName;
        const SpeciesNames& species = speciesNames()[static_cast<std::size_t>(dexNumber - 1)];
        EXPECT_EQ(foldName(species.name(NameLanguage::English)).text, foldName(listName).text) << listName;
        for (const NameLanguage language : kLanguages) {
            EXPECT_FALSE(species.name(language).empty()) << listName;
        }
    }
}

// The finder names each species as these lists do, also where the shown panel lacks it.
TEST(ListNames, TheCategoryListsHoldEverySpecies) {
    std::set<int> numbers;
    for (int k = 1; k <= kCategoryCount; ++k) {
        for (const std::string_view name : categorySpecies(k)) {
            numbers.insert(dexNumberOf(name));
        }
    }
    for (int dexNumber = 1; dexNumber <= kSpeciesCount; ++dexNumber) {
        EXPECT_TRUE(numbers.contains(dexNumber)) << dexNumber;
    }
}

}  // namespace
}  // namespace tavrin
