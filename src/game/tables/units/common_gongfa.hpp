// ICommonGongFaDataStatic: what technique rows and heart-method rows answer alike, so that item views
// and technique records reach either through one look-up by item type.
#pragma once

#include <cstdint>
#include <string>

#include "game/battle/damage_types.hpp"

namespace brevink {

class ICommonGongFaDataStatic {
 public:
  virtual ~ICommonGongFaDataStatic() = default;
  virtual std::string GetName() const = 0;
  virtual std::string GetEffect() const = 0;
  virtual std::string GetTag() const = 0;
  virtual std::string GetDesc() = 0;
  virtual int32_t GetQuality() const = 0;
  virtual eDamageType GetSkillType() const = 0;
  virtual int32_t GetLvUpGroup() const = 0;
  virtual int32_t GetShenShiCostBase() const = 0;
  virtual int32_t GetShenShiCostAdd() const = 0;
  virtual std::string GetRequire() const = 0;
  virtual std::string GetLingLiCost() const = 0;
};

}  // namespace brevink
