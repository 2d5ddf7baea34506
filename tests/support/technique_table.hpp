// The column line of the technique table file, which tests that write their own rows start with.
#pragma once

#include <string_view>

namespace brevink {

inline constexpr std::string_view kSkillTableHeader =
    "id,name,effect,attr,tag,texiao_lv,texiao_lingli,desc,skill_type,lvup_group,shenshi_cost_base,shenshi_cost_add,"
    "require,lingli_cost,quality\n";

}  // namespace brevink
