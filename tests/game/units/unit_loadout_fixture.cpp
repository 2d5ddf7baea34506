/*
 * Builds the world the loadout tests run in: a content folder with one base skill definition, the
 * loaded tables, recording dialogs and a hero set up from character row 1000. The tables must be
 * loaded before the hero is made, because its Init is given that row. Tests then act on the hero
 * and read the dialog calls back as texts.
 */
#include "unit_loadout_fixture.hpp"

#include <gtest/gtest.h>

#include "game/tables/units/character_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/resources.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {

UnitLoadoutTest::UnitLoadoutTest() {
  engine.Service<Resources>().SetRoot(folder.Path() / "content");
  folder.Write("content/GongFaEffect/base.json", R"({"name": "base", "components": [{"type": "SkillDataDefine"}]})");
  WriteAndLoadTables();
  InstallRecordingDialog<EquipBag>();
  InstallRecordingDialog<ShenBaoDlg>();
  InstallRecordingDialog<HeroInfoDlg>();
  unit = engine.CreateObject("hero")->AddComponent<UnitControl>();
  unit->_data->_id = 1000;
  unit->_data->_level = 1;
  unit->_data->Init(*GlobalCharacterTable::Instance().SeekData(1000), {}, {});
}

// Filters by operation but clears the whole record, so calls of other operations made since the
// last read are lost too.
std::vector<std::string> UnitLoadoutTest::Calls(std::string_view operation) {
  std::vector<std::string> texts;
  for (const auto& call : DialogRecorder::Current().Calls())
    if (call.operation == operation) texts.push_back(call.Text());
  DialogRecorder::Current().Clear();
  return texts;
}

Ref<GongFaData> UnitLoadoutTest::Technique(std::string_view text) { return GongFaData::Load(text); }

}  // namespace brevink
