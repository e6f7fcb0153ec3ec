#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

const SpeciesSearch& searchOf(SpeciesPanel panel) {
    static const SpeciesSearch kByLevel(SpeciesPanel::ByLevel);
    static const SpeciesSearch kHatching(SpeciesPanel::Hatching);
    return panel == SpeciesPanel::ByLevel ? kByLevel : kHatching;
}

// Where the window's lists hold `name`, looked up in the core's lists themselves.
std::optional<ListRow> entryOf(SpeciesPanel panel, std::string_view name) {
    if (panel == SpeciesPanel::Hatching) {
        const auto rows = hatchTable();
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const HatchRow& row) { return row.name == name; });
        return found == rows.end() ? std::nullopt : std::optional<ListRow>({0, static_cast<int>(found - rows.begin())});
    }
    for (int k = 1; k <= kCategoryCount; ++k) {
        const auto names = categorySpecies(k);
        const auto found = std::find(names.begin(), names.end(), name);
        if (found != names.end()) {
            return ListRow{k - 1, static_cast<int>(found - names.begin())};
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> listNames(const std::vector<SpeciesMatch>& matches) {
    std::vector<std::string_view> names;
    names.reserve(matches.size());
    for (const SpeciesMatch& match : matches) {
        names.push_back(match.listName);
    }
    return names;
}

bool finds(const std::vector<SpeciesMatch>& matches, std::string_view listName) {
    const std::vector<std::string_view> names = listNames(matches);
    return std::find(names.begin(), names.end(), listName) != names.end();
}

struct FirstCase {
    const char* name;
    SpeciesPanel panel;
    std::string_view typed;
    std::string_view listName;   // of the first match, which picks its entry
    std::string_view typedName;  // shown beside it
};

class FirstMatch : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstMatch, PicksTheListsEntry) {
    const FirstCase& c = GetParam();
    const std::vector<SpeciesMatch> matches = searchOf(c.panel).find(c.typed);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front().listName, c.listName);
    EXPECT_EQ(matches.front().typedName, c.typedName);
    EXPECT_EQ(matches.front().pick, entryOf(c.panel, c.listName));
    EXPECT_TRUE(matches.front().pick.has_value());
}

constexpr SpeciesPanel kByLevel = SpeciesPanel::ByLevel;
constexpr SpeciesPanel kHatching = SpeciesPanel::Hatching;

INSTANTIATE_TEST_SUITE_P(
    AwkwardNames, FirstMatch,
    ::testing::Values(FirstCase{"nidoran_space_f", kByLevel, "nidoran f", "Nidoran-F", ""},
                      FirstCase{"nidoranf", kByLevel, "nidoranf", "Nidoran-F", ""},
                      FirstCase{"nidoran_female_sign", kByLevel, "nidoran♀", "Nidoran-F", ""},
                      FirstCase{"nidoran_space_m", kByLevel, "nidoran m", "Nidoran-M", ""},
                      FirstCase{"nidoran_male_sign", kByLevel, "nidoran♂", "Nidoran-M", ""},
                      FirstCase{"farfetchd", kByLevel, "farfetchd", "Farfetch'd", ""},
                      FirstCase{"mr_space_mime", kByLevel, "mr mime", "Mr. Mime", ""},
                      FirstCase{"mrmime", kByLevel, "mrmime", "Mr. Mime", ""},
                      FirstCase{"hooh", kByLevel, "hooh", "Ho-oh", ""},
                      FirstCase{"porygon2", kByLevel, "porygon2", "Porygon2", ""},
                      FirstCase{"list_spelling_farfetchd", kByLevel, "Farfetch'd", "Farfetch'd", ""},
                      FirstCase{"list_spelling_mr_mime", kByLevel, "Mr. Mime", "Mr. Mime", ""},
                      FirstCase{"list_spelling_nidoran_f", kByLevel, "Nidoran-F", "Nidoran-F", ""},
                      FirstCase{"list_spelling_nidoran_m", kByLevel, "Nidoran-M", "Nidoran-M", ""},
                      FirstCase{"list_spelling_ho_oh", kByLevel, "Ho-oh", "Ho-oh", ""},
                      FirstCase{"list_spelling_porygon2", kByLevel, "Porygon2", "Porygon2", ""},
                      FirstCase{"hatch_list_farfetchd", kHatching, "Farfetch'd", "Farfetch'd", ""},
                      FirstCase{"hatch_list_mr_mime", kHatching, "mr mime", "Mr. Mime", ""},
                      FirstCase{"hatch_list_nidoran_female_sign", kHatching, "nidoran♀", "Nidoran-F", ""},
                      FirstCase{"hatch_list_nidoran_m", kHatching, "nidoran m", "Nidoran-M", ""},
                      FirstCase{"spanish_curly_apostrophe_reads_as_english", kByLevel, "Farfetch’d", "Farfetch'd", ""},
                      FirstCase{"french_abbreviation", kByLevel, "M. Mime", "Mr. Mime", "M. Mime"},
                      FirstCase{"japanese_female_sign", kByLevel, "ニドラン♀", "Nidoran-F", "ニドラン♀"},
                      FirstCase{"japanese_ascii_digit", kByLevel, "ポリゴン2", "Porygon2", "ポリゴン2"},
                      FirstCase{"japanese_full_width_digit", kByLevel, "ポリゴン２", "Porygon2", "ポリゴン2"},
                      FirstCase{"french_official_pineco", kByLevel, "pomdepik", "Pineco", "Pomdepik"},
                      FirstCase{"chinese_roman_numeral", kByLevel, "多边兽Ⅱ", "Porygon2", "多边兽Ⅱ"},
                      FirstCase{"traditional_chinese_roman_numeral", kByLevel, "多邊獸Ⅱ", "Porygon2", "多邊獸Ⅱ"},
                      FirstCase{"chinese_nidoran_f", kByLevel, "尼多兰", "Nidoran-F", "尼多兰"},
                      FirstCase{"misspelt_poochynea_by_level", kByLevel, "poochynea", "Poochyena", ""},
                      FirstCase{"misspelt_rhyorn_by_level", kByLevel, "Rhyorn", "Rhyhorn", ""},
                      FirstCase{"misspelt_poochynea_hatching", kHatching, "Poochynea", "Poochyena", ""},
                      FirstCase{"misspelt_rhyorn_hatching", kHatching, "rhyorn", "Rhyhorn", ""},
                      FirstCase{"right_poochyena_hatching", kHatching, "poochyena", "Poochyena", ""},
                      FirstCase{"right_rhyhorn_by_level", kByLevel, "rhyhorn", "Rhyhorn", ""},
                      FirstCase{"french", kByLevel, "bulbizarre", "Bulbasaur", "Bulbizarre"},
                      FirstCase{"french_in_capitals", kByLevel, "BULBIZARRE", "Bulbasaur", "Bulbizarre"},
                      FirstCase{"french_without_accent", kByLevel, "evoli", "Eevee", "Évoli"},
                      FirstCase{"french_ligature_typed_apart", kHatching, "noeunoeuf", "Exeggcute", "Nœunœuf"},
                      FirstCase{"german", kByLevel, "bisasam", "Bulbasaur", "Bisasam"},
                      FirstCase{"german_hatching", kHatching, "Bisasam", "Bulbasaur", "Bisasam"},
                      FirstCase{"japanese_hiragana", kByLevel, "ふしぎだね", "Bulbasaur", "フシギダネ"},
                      FirstCase{"korean", kHatching, "피츄", "Pichu", "피츄"},
                      FirstCase{"traditional_chinese", kByLevel, "妙蛙種子", "Bulbasaur", "妙蛙種子"},
                      FirstCase{"beginning_larvi", kByLevel, "larvi", "Larvitar", ""},
                      FirstCase{"beginning_chans_hatching", kHatching, "chans", "Chansey", ""},
                      FirstCase{"second_word", kByLevel, "mime", "Mr. Mime", ""}),
    RowName{});

struct ShownCase {
    const char* name;
    NameLanguage shown;
    std::string_view typed;
    std::string_view listName;   // of the first match, as the lists show it
    std::string_view typedName;  // shown beside it
    std::string_view coreName;   // whose row of the core's list it picks
};

class FirstMatchShownInALanguage : public ::testing::TestWithParam<ShownCase> {};

// The entry names the species as the lists show it, and picks the row of the core's list that holds it.
TEST_P(FirstMatchShownInALanguage, NamesItAsTheListsShowIt) {
    const ShownCase& c = GetParam();
    const SpeciesSearch search(kByLevel, c.shown);
    const std::vector<SpeciesMatch> matches = search.find(c.typed);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front().listName, c.listName);
    EXPECT_EQ(matches.front().typedName, c.typedName);
    EXPECT_EQ(matches.front().pick, entryOf(kByLevel, c.coreName));
}

INSTANTIATE_TEST_SUITE_P(
    ShownNames, FirstMatchShownInALanguage,
    ::testing::Values(
        ShownCase{"german_typed", NameLanguage::German, "bisasam", "Bisasam", "", "Bulbasaur"},
        ShownCase{"english_typed", NameLanguage::German, "bulbasaur", "Bisasam", "Bulbasaur", "Bulbasaur"},
        ShownCase{"core_spelling_folding_alike", NameLanguage::German, "Nidoran-F", "Nidoran♀", "", "Nidoran-F"},
        ShownCase{"earlier_misspelling", NameLanguage::German, "poochynea", "Fiffyen", "Poochyena", "Poochyena"},
        ShownCase{"the_same_in_both", NameLanguage::Spanish, "farfetch'd", "Farfetch’d", "", "Farfetch'd"},
        ShownCase{"kana", NameLanguage::Japanese, "ぴかちゅう", "ピカチュウ", "", "Pikachu"},
        ShownCase{"english_for_kana", NameLanguage::Japanese, "pikachu", "ピカチュウ", "Pikachu", "Pikachu"},
        ShownCase{"third_language", NameLanguage::French, "bisasam", "Bulbizarre", "Bisasam", "Bulbasaur"}),
    RowName{});

// Within a rank, the names the lists show come first: the English Arcanine and Articuno are found as Arkani and
// Arktos, among the German names, and the other languages' names follow.
TEST(SpeciesSearch, TheShownNamesRankFirst) {
    const std::vector<SpeciesMatch> matches = SpeciesSearch(kByLevel, NameLanguage::German).find("ar");
    ASSERT_GE(matches.size(), 6u);
    EXPECT_EQ(listNames({matches.begin(), matches.begin() + 5}),
              (std::vector<std::string_view>{"Arbok", "Ariados", "Arkani", "Arktos", "Armaldo"}));
    EXPECT_TRUE(std::all_of(matches.begin(), matches.begin() + 5,
                            [](const SpeciesMatch& match) { return match.typedName.empty(); }));
    EXPECT_FALSE(matches[5].typedName.empty());
}

TEST(SpeciesSearch, AGenderSignOffersOnlyItsNidoran) {
    const SpeciesSearch& search = searchOf(kByLevel);
    EXPECT_FALSE(finds(search.find("nidoran♀"), "Nidoran-M"));
    EXPECT_FALSE(finds(search.find("nidoran♂"), "Nidoran-F"));
    EXPECT_FALSE(finds(search.find("ニドラン♀"), "Nidoran-M"));
    const std::vector<SpeciesMatch> both = search.find("nidoran");
    ASSERT_GE(both.size(), 2u);
    EXPECT_EQ(listNames({both.begin(), both.begin() + 2}), (std::vector<std::string_view>{"Nidoran-F", "Nidoran-M"}));
}

TEST(SpeciesSearch, JapaneseVoicedMarksTellSpeciesApart) {
    const SpeciesSearch& search = searchOf(kByLevel);
    EXPECT_EQ(listNames(search.find("カラカラ")), std::vector<std::string_view>{"Cubone"});
    EXPECT_EQ(listNames(search.find("がらがら")), std::vector<std::string_view>{"Marowak"});
}

// The names that start with the text, then those with a word that does, then those that hold it; within each, the
// lists' spellings before the other languages' names, each in the order of the names matched.
TEST(SpeciesSearch, RanksStartsThenWordsThenInsides) {
    const std::vector<SpeciesMatch> matches = searchOf(kByLevel).find("mi");
    ASSERT_GE(matches.size(), 16u);
    EXPECT_EQ(
        listNames({matches.begin(), matches.begin() + 16}),
        (std::vector<std::string_view>{"Mightyena", "Milotic", "Miltank", "Minun", "Misdreavus",  // Mi...
                                       "Meowth", "Ariados", "Spinarak", "Venonat", "Dratini",     // Miaouss, Migalos...
                                       "Mr. Mime",                                                // a word
                                       "Illumise", "Magnemite", "Shroomish", "Starmie",           // inside
                                       "Venomoth"}));                                             // Aéromite
    EXPECT_EQ(matches[5].typedName, "Miaouss");
}

TEST(SpeciesSearch, ASpeciesInNoListOfThePanelIsFoundButNotPickable) {
    const std::vector<SpeciesMatch> matches = searchOf(kHatching).find("pikachu");
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches.front().listName, "Pikachu");
    EXPECT_FALSE(matches.front().pick.has_value());
    const std::vector<SpeciesMatch> byLevel = searchOf(kByLevel).find("pikachu");
    ASSERT_FALSE(byLevel.empty());
    EXPECT_EQ(byLevel.front().pick, entryOf(kByLevel, "Pikachu"));
}

TEST(SpeciesSearch, ASpeciesInTwoListsGivesAnEntryInEach) {
    const SpeciesSearch search({{"Donphan", "Mew"}, {"Ditto", "Donphan"}});
    const std::vector<SpeciesMatch> donphan = search.find("donphan");
    ASSERT_EQ(donphan.size(), 2u);
    EXPECT_EQ(donphan[0].pick, (ListRow{0, 0}));
    EXPECT_EQ(donphan[1].pick, (ListRow{1, 1}));
    EXPECT_TRUE(donphan[0].inSeveralLists && donphan[1].inSeveralLists);
    const std::vector<SpeciesMatch> mew = search.find("mew");
    ASSERT_EQ(mew.size(), 2u);
    EXPECT_EQ(mew[0].pick, (ListRow{0, 1}));
    EXPECT_FALSE(mew[0].inSeveralLists);
    EXPECT_EQ(mew[1].listName, "Mewtwo");
    EXPECT_FALSE(mew[1].pick.has_value());
}

TEST(SpeciesSearch, ATextWithoutLettersOrDigitsMatchesNothing) {
    for (const std::string_view typed : {"", " ", "-'.", "♥", "　"}) {
        EXPECT_TRUE(searchOf(kByLevel).find(typed).empty()) << typed;
    }
    EXPECT_TRUE(searchOf(kByLevel).find("zzzz").empty());
}

// Every entry of every list is reached by its list name and by its name in each language.
TEST(SpeciesSearch, FindsEveryEntryByEachOfItsNames) {
    for (const SpeciesPanel panel : {kByLevel, kHatching}) {
        const SpeciesSearch& search = searchOf(panel);
        for (const SpeciesNames& species : speciesNames()) {
            const std::vector<SpeciesMatch> byNumber = search.find(species.name(NameLanguage::English));
            const auto entry = std::find_if(byNumber.begin(), byNumber.end(), [&](const SpeciesMatch& match) {
                return match.dexNumber == species.dexNumber;
            });
            ASSERT_NE(entry, byNumber.end()) << species.name(NameLanguage::English);
            EXPECT_EQ(entry, byNumber.begin()) << species.name(NameLanguage::English) << " is not first";
            EXPECT_EQ(entry->pick, entryOf(panel, entry->listName)) << entry->listName;
            for (const std::string_view name : species.names()) {
                const std::vector<SpeciesMatch> matches = search.find(name);
                EXPECT_TRUE(std::any_of(matches.begin(), matches.end(), [&](const SpeciesMatch& match) {
                    return match.dexNumber == species.dexNumber;
                })) << name;
            }
        }
    }
}

}  // namespace
}  // namespace tavrin
