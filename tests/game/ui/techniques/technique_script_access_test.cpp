// The operations that the hot-update dialogs call on the technique views reach them from scripts.
#include <gtest/gtest.h>

#include "game/ui/techniques/book_views.hpp"
#include "game/ui/techniques/gongfa_lvup.hpp"
#include "game/ui/techniques/gongfa_slots.hpp"
#include "game/ui/techniques/skill_detail_show.hpp"
#include "game/ui/techniques/skill_icons.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/ui/techniques/xinfa_drag_drop.hpp"

namespace brevink {
namespace {

// Returns "Type.Method" for each name that reflection does not find on T or that has no script
// call attached. An empty result means that scripts can reach all the names given. A misspelt or
// renamed method is reported in the same way as one that was never bound.
template <class T>
std::vector<std::string> WithoutScriptCall(std::initializer_list<std::string_view> names) {
  std::vector<std::string> missing;
  for (std::string_view name : names) {
    const MethodInfo* method = TypeOf<T>().FindMethod(name);
    // The null test must come first, since FindMethod gives no method for an unknown name and
    // script_call would then be read through a null pointer.
    if (!method || !method->script_call) missing.push_back(TypeOf<T>().name + "." + std::string(name));
  }
  return missing;
}

// Scripts look these methods up by name, so the C++ compiler cannot notice when one is renamed or
// loses its binding. This list has to be kept in step with such changes.
TEST(TechniqueScriptAccessTest, TheDialogsOperationsAreScriptCallable) {
  std::vector<std::vector<std::string>> missing = {
      WithoutScriptCall<GongFaItem>(
          {"Setup", "Refresh", "IsLocked", "IsLockedAt", "GetGongFaData", "SetOnClickHandler"}),
      WithoutScriptCall<GongFaItemGroup>({"BindItems", "RefreshShenShiCost"}),
      WithoutScriptCall<TianShuXinFaGroup>({"Setup", "GetGroupHeight", "RefreshLv", "ClearAll", "SetOnClick"}),
      WithoutScriptCall<XinFaItem>({"Setup", "GetXinFaId"}),
      WithoutScriptCall<XinFaDragDropItem>({"RevertPosition"}),
      WithoutScriptCall<SkillDetailShow>({"Setup", "Refresh"}),
      WithoutScriptCall<GongFaAttrShow>({"Setup", "SetupLevelEffect"}),
      WithoutScriptCall<SkillSequenceSlotItem>({"Setup", "GetGongFaType", "SetOnClickHandler"}),
      WithoutScriptCall<UnitSkill>({"Setup", "GetGongFaData", "SetOnClicked"}),
      WithoutScriptCall<GongFaLvUpAttrShow>({"Setup"}),
      WithoutScriptCall<GongFaLvUpCostItem>({"Setup", "GetCostData", "SetIcon", "SetIsEnough"}),
      WithoutScriptCall<GongFaTiXiTeZhiItem>({"Setup", "GetData", "SetOnClicked"}),
      WithoutScriptCall<GongFaTiXiTeZhiDetailShow>({"BindItems", "ShowUp", "Close"}),
      WithoutScriptCall<BookDetailShow>({"ShowItem"}),
      WithoutScriptCall<BookInfo>({"Setup"}),
  };
  std::vector<std::string> all;
  for (const auto& list : missing) all.insert(all.end(), list.begin(), list.end());
  // Comparing the joined list with an empty one prints the missing names of all the types in a
  // single failure.
  EXPECT_EQ(all, std::vector<std::string>{});
}

}  // namespace
}  // namespace brevink
