// Sect buildings: the player's own sect (MenPai) and its buildings, which level up and produce goods
// over time. The server owns them; MenPaiBuildingManager keeps the client's copy from the reply
// actions and works out how many products a building has ready. BuildingLevelUpCostData is one cost
// of a building's level-up, for the cost widgets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/progression/progression_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Mat;
class Texture;

class MenPaiData {
 public:
  static void Describe(Type<MenPaiData>& type);

  /// "name_level_shengwang"; null unless exactly three parts.
  static Ref<MenPaiData> Load(std::string_view action_v);

  std::string _name;
  int32_t _level = 0;
  int32_t _shengwang = 0;
};

class MenPaiBuildingData {
 public:
  static void Describe(Type<MenPaiBuildingData>& type);

  /// One building of the server's text; null when it has fewer than five fields.
  static Ref<MenPaiBuildingData> Load(std::string_view action_v);
  int32_t CalculateProductCount() const;

  int32_t _id = 0;
  std::string _name;
  int32_t _level = 0;
  int32_t _exp = 0;
  std::vector<int32_t> _fabaos;
  int32_t _produce_index = 0;
};

class BuildingLevelUpCostData {
 public:
  static void Describe(Type<BuildingLevelUpCostData>& type);

  BuildingLevelUpCostData() = default;
  explicit BuildingLevelUpCostData(Ref<Mat> mat) : _type(eBuildingLevelUpCostType::Mat), _mat(std::move(mat)) {}
  explicit BuildingLevelUpCostData(int32_t level) : _type(eBuildingLevelUpCostType::DaDianLevel), _level(level) {}

  Ref<Texture> GetIcon() const;
  std::string GetName() const;
  int32_t GetCount() const;
  int32_t GetOwnCount() const;
  bool CheckEnough() const;

  eBuildingLevelUpCostType _type = eBuildingLevelUpCostType::Mat;
  Ref<Mat> _mat;
  int32_t _level = 0;
};

class MenPaiBuildingManager : public Singleton<MenPaiBuildingManager> {
 public:
  static void Describe(Type<MenPaiBuildingManager>& type);

  void LoadMenPai(std::string v);
  void UpdateMenPai(std::string v);
  void LoadBuilding(std::string vs);
  void UpdateBuilding(std::string vs);
  Ref<MenPaiBuildingData> GetMenPaiBuilding(int32_t id) const;
  void OnResetModule();

  Ref<MenPaiData> _menpai = MakeRef<MenPaiData>();
  std::vector<Ref<MenPaiBuildingData>> _menpai_buildings;

 private:
  void ApplyMenPai(std::string_view v, std::string_view log_format);
};

}  // namespace brevink
