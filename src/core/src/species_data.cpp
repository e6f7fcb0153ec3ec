/*
 * Holds the fixed species lists behind the two panels: one table of hatch steps and six lists of
 * species by experience category. The data is constexpr, and the two functions at the end hand out
 * read-only spans over it, copying nothing. SpeciesSearch looks each name up through dexNumberOf
 * and remembers a species by its list and row number, so both the spelling and the position of a
 * row matter to it. The static assertions check the lengths at compile time, which makes an added
 * or dropped row stop the build until the expected figure is changed too.
 */
#include "tavrin/species_data.h"

#include <array>
#include <cassert>
#include <string_view>

namespace tavrin {

namespace {

// Sorted by name, ignoring case. The steps are the egg cycles x 256, the figure guides quote. Ditto, Unown,
// Ampharos and Octillery hatch from no egg but keep their rows: the games give each of them egg cycles.
constexpr auto kHatchRows = std::to_array<HatchRow>(
    {{"Abra", 5120},       {"Absol", 6400},      {"Aerodactyl", 8960}, {"Aipom", 5120},     {"Ampharos", 5120},
     {"Anorith", 7680},    {"Aron", 8960},       {"Azurill", 2560},    {"Bagon", 10240},    {"Baltoy", 5120},
     {"Barboach", 5120},   {"Beldum", 10240},    {"Bellsprout", 5120}, {"Bulbasaur", 5120}, {"Cacnea", 5120},
     {"Carvanha", 5120},   {"Castform", 6400},   {"Caterpie", 3840},   {"Chansey", 10240},  {"Charmander", 5120},
     {"Chikorita", 5120},  {"Chimecho", 6400},   {"Chinchou", 5120},   {"Clamperl", 5120},  {"Cleffa", 2560},
     {"Corphish", 3840},   {"Corsola", 5120},    {"Cubone", 5120},     {"Cyndaquil", 5120}, {"Delibird", 5120},
     {"Diglett", 5120},    {"Ditto", 5120},      {"Doduo", 5120},      {"Dratini", 10240},  {"Drowzee", 5120},
     {"Dunsparce", 5120},  {"Duskull", 6400},    {"Eevee", 8960},      {"Ekans", 5120},     {"Electrike", 5120},
     {"Elekid", 6400},     {"Exeggcute", 5120},  {"Farfetch'd", 5120}, {"Feebas", 5120},    {"Gastly", 5120},
     {"Geodude", 3840},    {"Girafarig", 5120},  {"Gligar", 5120},     {"Goldeen", 5120},   {"Grimer", 5120},
     {"Growlithe", 5120},  {"Gulpin", 5120},     {"Heracross", 6400},  {"Hoothoot", 3840},  {"Hoppip", 5120},
     {"Horsea", 5120},     {"Houndour", 5120},   {"Igglybuff", 2560},  {"Illumise", 3840},  {"Kabuto", 7680},
     {"Kangaskhan", 5120}, {"Kecleon", 5120},    {"Koffing", 5120},    {"Krabby", 5120},    {"Lapras", 10240},
     {"Larvitar", 10240},  {"Ledyba", 3840},     {"Lickitung", 5120},  {"Lileep", 7680},    {"Lotad", 3840},
     {"Lunatone", 6400},   {"Luvdisc", 5120},    {"Machop", 5120},     {"Magby", 6400},     {"Magikarp", 1280},
     {"Magnemite", 5120},  {"Makuhita", 5120},   {"Mankey", 5120},     {"Mantine", 6400},   {"Mareep", 5120},
     {"Marill", 2560},     {"Mawile", 5120},     {"Meditite", 5120},   {"Meowth", 5120},    {"Miltank", 5120},
     {"Minun", 5120},      {"Misdreavus", 6400}, {"Mr. Mime", 6400},   {"Mudkip", 5120},    {"Murkrow", 5120},
     {"Natu", 5120},       {"Nidoran-F", 5120},  {"Nidoran-M", 5120},  {"Nincada", 3840},   {"Nosepass", 5120},
     {"Numel", 5120},      {"Octillery", 5120},  {"Oddish", 5120},     {"Omanyte", 7680},   {"Onix", 6400},
     {"Paras", 5120},      {"Phanpy", 5120},     {"Pichu", 2560},      {"Pidgey", 3840},    {"Pineco", 5120},
     {"Pinsir", 6400},     {"Plusle", 5120},     {"Poliwag", 5120},    {"Ponyta", 5120},    {"Poochyena", 3840},
     {"Porygon", 5120},    {"Psyduck", 5120},    {"Qwilfish", 5120},   {"Ralts", 5120},     {"Rattata", 3840},
     {"Relicanth", 10240}, {"Remoraid", 5120},   {"Rhyhorn", 5120},    {"Roselia", 5120},   {"Sableye", 6400},
     {"Sandshrew", 5120},  {"Scyther", 6400},    {"Seedot", 3840},     {"Seel", 5120},      {"Sentret", 3840},
     {"Seviper", 5120},    {"Shellder", 5120},   {"Shroomish", 3840},  {"Shuckle", 5120},   {"Shuppet", 6400},
     {"Skarmory", 6400},   {"Skitty", 3840},     {"Slakoth", 3840},    {"Slowpoke", 5120},  {"Slugma", 5120},
     {"Smeargle", 5120},   {"Smoochum", 6400},   {"Sneasel", 5120},    {"Snorlax", 10240},  {"Snorunt", 5120},
     {"Snubbull", 5120},   {"Solrock", 6400},    {"Spearow", 3840},    {"Spheal", 5120},    {"Spinarak", 3840},
     {"Spinda", 3840},     {"Spoink", 5120},     {"Squirtle", 5120},   {"Stantler", 5120},  {"Staryu", 5120},
     {"Sudowoodo", 5120},  {"Sunkern", 5120},    {"Surskit", 3840},    {"Swablu", 5120},    {"Swinub", 5120},
     {"Taillow", 3840},    {"Tangela", 5120},    {"Tauros", 5120},     {"Teddiursa", 5120}, {"Tentacool", 5120},
     {"Togepi", 2560},     {"Torchic", 5120},    {"Torkoal", 5120},    {"Totodile", 5120},  {"Trapinch", 5120},
     {"Treecko", 5120},    {"Tropius", 6400},    {"Tyrogue", 6400},    {"Unown", 10240},    {"Venonat", 5120},
     {"Volbeat", 3840},    {"Voltorb", 5120},    {"Vulpix", 5120},     {"Wailmer", 10240},  {"Weedle", 3840},
     {"Whismur", 5120},    {"Wingull", 5120},    {"Wobbuffet", 5120},  {"Wooper", 5120},    {"Wurmple", 3840},
     {"Wynaut", 5120},     {"Yanma", 5120},      {"Zangoose", 5120},   {"Zigzagoon", 3840}, {"Zubat", 3840}});

// Category 1 (600,000 at level 100).
constexpr auto kCategory1 = std::to_array<std::string_view>(
    {"Altaria", "Anorith", "Armaldo", "Clamperl", "Cradily", "Feebas", "Gorebyss", "Huntail", "Lileep", "Milotic",
     "Nincada", "Ninjask", "Shedinja", "Swablu", "Volbeat", "Zangoose"});

// Category 2 (800,000 at level 100).
constexpr auto kCategory2 = std::to_array<std::string_view>(
    {"Aipom",    "Ariados",  "Azumarill",  "Azurill",    "Banette",  "Blissey",   "Chansey",  "Chimecho",
     "Clefable", "Clefairy", "Cleffa",     "Corsola",    "Delcatty", "Delibird",  "Dusclops", "Duskull",
     "Granbull", "Grumpig",  "Igglybuff",  "Jigglypuff", "Ledian",   "Ledyba",    "Lunatone", "Luvdisc",
     "Marill",   "Mawile",   "Misdreavus", "Shuppet",    "Skitty",   "Smeargle",  "Snubbull", "Solrock",
     "Spinarak", "Spinda",   "Spoink",     "Togepi",     "Togetic",  "Wigglytuff"});

// Category 3 (1,000,000 at level 100).
constexpr auto kCategory3 = std::to_array<std::string_view>(
    {"Arbok",      "Baltoy",     "Barboach",  "Beautifly",  "Beedrill",  "Butterfree", "Camerupt",  "Cascoon",
     "Castform",   "Caterpie",   "Claydol",   "Crobat",     "Cubone",    "Dewgong",    "Diglett",   "Ditto",
     "Dodrio",     "Doduo",      "Donphan",   "Drowzee",    "Dugtrio",   "Dunsparce",  "Dustox",    "Eevee",
     "Ekans",      "Electabuzz", "Electrode", "Elekid",     "Espeon",    "Farfetch'd", "Fearow",    "Flareon",
     "Forretress", "Furret",     "Girafarig", "Glalie",     "Golbat",    "Goldeen",    "Golduck",   "Grimer",
     "Hitmonchan", "Hitmonlee",  "Hitmontop", "Hoothoot",   "Horsea",    "Hypno",      "Jolteon",   "Jynx",
     "Kabuto",     "Kabutops",   "Kakuna",    "Kangaskhan", "Kingdra",   "Kingler",    "Koffing",   "Krabby",
     "Lickitung",  "Linoone",    "Magby",     "Magcargo",   "Magmar",    "Magnemite",  "Magneton",  "Mankey",
     "Marowak",    "Masquerain", "Medicham",  "Meditite",   "Meowth",    "Metapod",    "Mightyena", "Minun",
     "Mr. Mime",   "Muk",        "Natu",      "Ninetales",  "Noctowl",   "Nosepass",   "Numel",     "Octillery",
     "Omanyte",    "Omastar",    "Onix",      "Paras",      "Parasect",  "Pelipper",   "Persian",   "Phanpy",
     "Pichu",      "Pikachu",    "Pineco",    "Plusle",     "Ponyta",    "Poochyena",  "Porygon",   "Porygon2",
     "Primeape",   "Psyduck",    "Quagsire",  "Qwilfish",   "Raichu",    "Rapidash",   "Raticate",  "Rattata",
     "Remoraid",   "Sandshrew",  "Sandslash", "Scizor",     "Scyther",   "Seadra",     "Seaking",   "Seel",
     "Sentret",    "Silcoon",    "Slowbro",   "Slowking",   "Slowpoke",  "Slugma",     "Smoochum",  "Snorunt",
     "Spearow",    "Steelix",    "Sudowoodo", "Surskit",    "Tangela",   "Teddiursa",  "Torkoal",   "Tyrogue",
     "Umbreon",    "Unown",      "Ursaring",  "Vaporeon",   "Venomoth",  "Venonat",    "Voltorb",   "Vulpix",
     "Weedle",     "Weezing",    "Whiscash",  "Wingull",    "Wobbuffet", "Wooper",     "Wurmple",   "Wynaut",
     "Xatu",       "Yanma",      "Zigzagoon", "Zubat"});

// Category 4 (1,059,860 at level 100).
constexpr auto kCategory4 = std::to_array<std::string_view>(
    {"Abra",      "Absol",     "Alakazam",   "Ampharos",  "Bayleef",   "Bellossom",  "Bellsprout", "Blastoise",
     "Blaziken",  "Bulbasaur", "Cacnea",     "Cacturne",  "Celebi",    "Charizard",  "Charmander", "Charmeleon",
     "Chikorita", "Combusken", "Croconaw",   "Cyndaquil", "Exploud",   "Feraligatr", "Flaaffy",    "Flygon",
     "Gastly",    "Gengar",    "Geodude",    "Gligar",    "Gloom",     "Golem",      "Graveler",   "Grovyle",
     "Haunter",   "Hoppip",    "Ivysaur",    "Jumpluff",  "Kadabra",   "Kecleon",    "Lombre",     "Lotad",
     "Loudred",   "Ludicolo",  "Machamp",    "Machoke",   "Machop",    "Mareep",     "Marshtomp",  "Meganium",
     "Mew",       "Mudkip",    "Murkrow",    "Nidoking",  "Nidoqueen", "Nidoran-F",  "Nidoran-M",  "Nidorina",
     "Nidorino",  "Nuzleaf",   "Oddish",     "Pidgeot",   "Pidgeotto", "Pidgey",     "Politoed",   "Poliwag",
     "Poliwhirl", "Poliwrath", "Quilava",    "Roselia",   "Sableye",   "Sceptile",   "Sealeo",     "Seedot",
     "Shiftry",   "Shuckle",   "Skiploom",   "Sneasel",   "Spheal",    "Squirtle",   "Sunflora",   "Sunkern",
     "Swampert",  "Swellow",   "Taillow",    "Torchic",   "Totodile",  "Trapinch",   "Treecko",    "Typhlosion",
     "Venusaur",  "Vibrava",   "Victreebel", "Vileplume", "Walrein",   "Wartortle",  "Weepinbell", "Whismur"});

// Category 5 (1,250,000 at level 100).
constexpr auto kCategory5 = std::to_array<std::string_view>(
    {"Aerodactyl", "Aggron",    "Arcanine",  "Aron",      "Articuno",  "Bagon",     "Beldum",    "Carvanha",
     "Chinchou",   "Cloyster",  "Deoxys",    "Dragonair", "Dragonite", "Dratini",   "Electrike", "Entei",
     "Exeggcute",  "Exeggutor", "Gardevoir", "Groudon",   "Growlithe", "Gyarados",  "Heracross", "Ho-oh",
     "Houndoom",   "Houndour",  "Jirachi",   "Kirlia",    "Kyogre",    "Lairon",    "Lanturn",   "Lapras",
     "Larvitar",   "Latias",    "Latios",    "Lugia",     "Magikarp",  "Manectric", "Mantine",   "Metagross",
     "Metang",     "Mewtwo",    "Miltank",   "Moltres",   "Piloswine", "Pinsir",    "Pupitar",   "Raikou",
     "Ralts",      "Rayquaza",  "Regice",    "Regirock",  "Registeel", "Relicanth", "Rhydon",    "Rhyhorn",
     "Salamence",  "Sharpedo",  "Shelgon",   "Shellder",  "Skarmory",  "Slaking",   "Slakoth",   "Snorlax",
     "Stantler",   "Starmie",   "Staryu",    "Suicune",   "Swinub",    "Tauros",    "Tentacool", "Tentacruel",
     "Tropius",    "Tyranitar", "Vigoroth",  "Zapdos"});

// Category 6 (1,640,000 at level 100).
constexpr auto kCategory6 =
    std::to_array<std::string_view>({"Breloom", "Corphish", "Crawdaunt", "Gulpin", "Hariyama", "Illumise", "Makuhita",
                                     "Seviper", "Shroomish", "Swalot", "Wailmer", "Wailord"});

// The lists' lengths, with Unown added to category 3, Growlithe added to category 5 and Donphan in category 3 alone.
static_assert(kHatchRows.size() == 185, "the hatch list with Marill, Minun and Wobbuffet added");
// The sizes are checked list by list because the total below would not notice a species moved from
// one category to another. Such a move changes two figures here: taking a name from category 3 to
// category 5 makes them 147 and 77. These checks count rows and read no names, so a misspelt name
// passes them; that shows only when the SpeciesSearch constructor asserts that dexNumberOf knows
// the name.
static_assert(kCategory1.size() == 16 && kCategory2.size() == 38 && kCategory3.size() == 148 &&
              kCategory4.size() == 96 && kCategory5.size() == 76 && kCategory6.size() == 12);
// 16 + 38 + 148 + 96 + 76 + 12 = 386. The sum counts rows, not distinct names: one species entered
// twice while another is left out still gives 386. When a species changes category, its name
// therefore has to be removed from the old list in the same edit that adds it to the new one. The
// hatch table stays out of the sum, since its rows name species that are in the categories as
// well.
static_assert(kCategory1.size() + kCategory2.size() + kCategory3.size() + kCategory4.size() + kCategory5.size() +
                      kCategory6.size() ==
                  386,
              "every species of the games in one list");

// The position is the category number less one, so the order of the six lists carries meaning and
// swapping two would give species the wrong experience category without any assertion failing. The
// elements are spans of different lengths, from 12 names to 148, which is why this is an array of
// spans and not a two-dimensional array. They refer to the constants above, which last as long as
// the program. Another category needs its list here, a larger array size, and a term in both
// assertions.
constexpr std::array<std::span<const std::string_view>, 6> kCategories = {kCategory1, kCategory2, kCategory3,
                                                                          kCategory4, kCategory5, kCategory6};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and the caller has
// nothing to free. A row's index in it is the row number that SpeciesSearch reports for the hatch
// panel: "Abra" is row 0 and "Anorith" row 5. Inserting a row moves the number of every row after
// it, so code that shows the table must keep this order or translate the numbers.
std::span<const HatchRow> hatchTable() {
    return kHatchRows;
}

// Categories count from 1 here, while the list numbers that SpeciesSearch reports count from 0.
// "Clamperl", the fourth name of category 1, is thus found as list 0, row 3. The names are views
// of string literals and, like the span, stay valid for the whole run; a caller may keep them
// without copying.
std::span<const std::string_view> categorySpecies(int category) {
    // A precondition for the caller, not handling of bad input: with NDEBUG defined the check is
    // compiled out, and the indexing below does no check of its own. A number that comes from
    // outside the program has to be limited to 1 to 6 before the call. The upper bound follows the
    // array's size, so it needs no edit when a category is added.
    assert(category >= 1 && category <= static_cast<int>(kCategories.size()));
    // The subtraction is done on the int before the cast to an index: category 1 gives 0, category
    // 3 gives 2 with its 148 names, and category 6 gives 5, the last.
    return kCategories[static_cast<std::size_t>(category - 1)];
}

}  // namespace tavrin
