// The quest scene with an achievement, a treasure and a talisman table, for the progression
// managers' tests. Built in progression_tables_fixture.cpp.
#pragma once

#include "game/quests/quest_fixture.hpp"

namespace brevink {

class ProgressionTest : public QuestFixture {
 protected:
  ProgressionTest();
};

}  // namespace brevink
