// The sixteen character templates, in the order they are added.
#include <array>
#include <cstdint>
#include <string>

#include "game/tables/units/character_table.hpp"
#include "platform/base/format.hpp"

namespace brevink {

namespace {

// The number of root sets written per hero; the enemy texts below hold six sets too. The heroes'
// shenshi texts list only five values, so from level 51 on the fifth one stays in force.
constexpr int32_t kRealmCount = 6;

// The texts are in the form that the CharacterDataStatic constructor splits, '-' in the mastery
// and '|' elsewhere. kHeroes fills the fields by position, so reordering neighbours of the same
// type here would still compile but swap their values.
struct HeroTemplate {
  int32_t id;
  eItemType weapon;
  int32_t benming_id;
  int32_t stars;
  std::array<int32_t, 5> roots;  // the first realm's Jin, Mu, Shui, Huo, Tu; realm k has k times these
  const char* mastery;           // base-breakthrough-per level
  const char* shenshi;           // per realm
  const char* tipo;              // base|per realm|per level score
  // Three parts in the same order as tipo.
  const char* jiqi;
  const char* shenfa;      // base|per level
  const char* lingli;      // base|per level score
  const char* techniques;  // basic attack|passive|ultimate
};

// Array order is the order in which the templates are added. Each hero's first-realm roots add up
// to 10, so realm k totals 10 * k for every hero. Heroes 1 to 11 use treasure 1000 + id; the main
// player, id 1000, uses treasure 1000.
constexpr HeroTemplate kHeroes[] = {
    {1000,
     eItemType::Jian,
     1000,
     5,
     {2, 2, 2, 2, 2},
     "38-42-3",
     "3|7|14|24|37",
     "1280|900|36",
     "20|20|2",
     "82|8",
     "360|24",
     "3001|4001|5001"},
    {1,
     eItemType::Qiang,
     1001,
     4,
     {4, 1, 1, 2, 2},
     "52-38-3",
     "3|6|13|23|36",
     "1820|1000|45",
     "18|20|2",
     "67|6",
     "320|24",
     "3002|4002|5002"},
    {2,
     eItemType::Qi,
     1002,
     4,
     {2, 5, 2, 0, 1},
     "42-45-4",
     "3|7|14|24|38",
     "960|850|38",
     "24|21|3",
     "62|6",
     "440|26",
     "3003|4003|5003"},
    {3,
     eItemType::Qi,
     1003,
     4,
     {1, 3, 5, 0, 1},
     "32-40-4",
     "4|8|15|25|39",
     "820|900|35",
     "25|20|3",
     "56|5",
     "260|26",
     "3004|4004|5004"},
    {4,
     eItemType::Qiang,
     1004,
     4,
     {2, 1, 0, 5, 2},
     "46-52-4",
     "3|6|13|24|36",
     "1340|900|42",
     "17|18|2",
     "89|9",
     "340|22",
     "3005|4005|5005"},
    {5,
     eItemType::Chui,
     1005,
     4,
     {3, 1, 0, 1, 5},
     "54-55-4",
     "3|6|12|23|36",
     "1920|1100|48",
     "15|17|2",
     "54|5",
     "280|20",
     "3006|4006|5006"},
    {6,
     eItemType::Jian,
     1006,
     4,
     {2, 1, 6, 0, 1},
     "38-56-4",
     "4|8|15|25|39",
     "880|900|35",
     "19|20|2",
     "56|5",
     "580|25",
     "3007|4007|5007"},
    {7,
     eItemType::Jian,
     1007,
     5,
     {0, 6, 3, 0, 1},
     "52-48-5",
     "4|8|15|25|39",
     "920|850|40",
     "18|18|3",
     "56|5",
     "420|24",
     "3008|4008|5008"},
    {8,
     eItemType::Jian,
     1008,
     5,
     {2, 2, 6, 0, 0},
     "50-36-5",
     "4|8|15|25|39",
     "1320|820|40",
     "14|16|3",
     "56|5",
     "450|23",
     "3009|4009|5009"},
    {9,
     eItemType::Qi,
     1009,
     4,
     {6, 1, 0, 1, 2},
     "56-47-4",
     "4|8|15|25|39",
     "1120|800|37",
     "20|18|2",
     "56|5",
     "500|24",
     "3010|4010|5010"},
    {10,
     eItemType::Qi,
     1010,
     5,
     {0, 3, 0, 6, 1},
     "52-38-5",
     "4|8|15|25|39",
     "1500|1060|38",
     "17|16|3",
     "56|5",
     "500|24",
     "3011|4011|5011"},
    {11,
     eItemType::Chui,
     1011,
     5,
     {3, 1, 0, 0, 6},
     "52-48-5",
     "4|8|15|25|39",
     "1800|1150|47",
     "18|18|3",
     "56|5",
     "500|24",
     "3012|4012|5012"},
};

// Holds only what differs between the enemy ranks; BuildTemplates passes the same values to all of
// them for the rest.
struct EnemyTemplate {
  int32_t id;
  eUnitType unit_type;
  const char* tipo;
};

// "200|6000|100" is a base of 200, 6000 per realm and 100 per level score, so enemies grow mostly
// by realm steps.
constexpr EnemyTemplate kEnemies[] = {
    {10000, eUnitType::Creep, "200|6000|100"},
    {20000, eUnitType::Elite, "300|7000|150"},
    {30000, eUnitType::Boss, "400|8000|200"},
    {40000, eUnitType::Leader, "600|9000|300"},
};

// The values 1, 4, 7, 12, 20 and 30 are not multiples of the first, so HeroRootText could not
// produce this text.
constexpr std::string_view kEnemyRoots = "1-1-1-1-1|4-4-4-4-4|7-7-7-7-7|12-12-12-12-12|20-20-20-20-20|30-30-30-30-30";
constexpr std::string_view kEnemyRootPotential = "0-0-0-0-0|0-0-0-0-0|0-0-0-0-0|0-0-0-0-0|0-0-0-0-0|0-0-0-0-0";

/// Six realms, realm k holding k times the first realm's roots.
std::string HeroRootText(const std::array<int32_t, 5>& roots) {
  std::string text;
  for (int32_t realm = 1; realm <= kRealmCount; ++realm) {
    // The separator goes before each realm but the first, so the text does not end with an empty
    // piece. Roots {4, 1, 1, 2, 2} start as "4-1-1-2-2|8-2-2-4-4" and end with "24-6-6-12-12".
    if (realm > 1) text += '|';
    text += Format("{0}-{1}-{2}-{3}-{4}", realm * roots[0], realm * roots[1], realm * roots[2], realm * roots[3],
                   realm * roots[4]);
  }
  return text;
}

}  // namespace

// Only adds to the table and does not empty it; Load does that just before the call.
void GlobalCharacterTable::BuildTemplates() {
  for (const HeroTemplate& hero : kHeroes) {
    // The same text serves as roots and as root potential. The constructor takes views and parses
    // them before it returns, so a local string lives long enough.
    const std::string roots = HeroRootText(hero.roots);
    Add(MakeRef<CharacterDataStatic>(hero.id, hero.id, roots, roots, hero.mastery, hero.shenshi, hero.tipo, hero.jiqi,
                                     hero.shenfa, hero.weapon, eUnitType::Human, hero.benming_id, hero.stars,
                                     hero.lingli, hero.techniques));
  }
  for (const EnemyTemplate& enemy : kEnemies) {
    // Treasure id 0 selects the empty treasure. "0|0" keeps spirit power at 0 and "50|0" keeps
    // movement at 50 on every level, while the empty last text leaves all three technique lists
    // empty.
    Add(MakeRef<CharacterDataStatic>(enemy.id, enemy.id, kEnemyRoots, kEnemyRootPotential, "50-50-6", "30|30|30|30|30",
                                     enemy.tipo, "20|20|2", "50|0", eItemType::Jian, enemy.unit_type, 0, 0, "0|0", ""));
  }
}

}  // namespace brevink
