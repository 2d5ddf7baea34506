// A scene for the unit views: the unit, skin and natal-treasure tables and the character templates,
// the player data with heroes, shared art, recording dialogs, the stand-in item parser, and a look at
// the requests that a view queues on the game channel. The scene is compiled once for all the views'
// tests, its tables apart from the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/table_fixture.hpp"
#include "platform/engine/handle.hpp"
#include "support/fill.hpp"

namespace brevink {

class DataControl;
class GlobalThings;
class NetworkBlock;
class NetworkDataManager;
class UnitControl;
class Utils;

class UnitViewsFixture : public TableFixture {
 protected:
  UnitViewsFixture();
  ~UnitViewsFixture() override;

  /// A hero of the player with the character template `id`, at `level`.
  Handle<UnitControl> AddHero(int32_t id, int32_t level = 1);

  /// The requests queued since the fixture was made, as "Name body".
  std::vector<std::string> Sent() const;

  /// Answers the last queued request with `error_code`, as the reply applier does.
  void AnswerLast(int32_t error_code);

  /// Localised texts for this test, as "key,text" lines.
  void SetTexts(const std::string& lines);

  /// The floating tips shown so far, oldest first.
  std::vector<std::string> Tips() const;

  Handle<Utils> utils;
  Handle<GlobalThings> things;
  Handle<NetworkDataManager> applier;
  Handle<DataControl> data;
  Handle<NetworkBlock> block;

 private:
  /// The unit, skin and natal-weapon tables and the character templates (unit_views_tables.cpp).
  void WriteAndLoadTables();
};

}  // namespace brevink
