// The types that cross the dialog contract: the records and components of other parts of the game,
// declared here only by name, the lists and callbacks built of them, and the enumerations that the
// operations take. Records with shared identity go by Ref, scene components by Handle, and every list
// has an alias, so that no operation's parameter list holds a bare comma.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "game/core/unix_time_stamp.hpp"
#include "game/core/wrapper.hpp"
#include "game/items/item_types.hpp"
#include "game/map/map_types.hpp"
#include "game/player/player_types.hpp"
#include "game/progression/talisman_types.hpp"
#include "game/ui/dialog_types.hpp"
#include "game/ui/widget_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

// Records, held by Ref.
class AchievementData;
class BattleMapStateDataSource;
struct DanYaoDataStatic;
class FaQi;
class FuBenDataStatic;
class FuLuData;
class FullScreenStoryPageData;
struct GongFaData;
class InputPlayerNameConfig;
class ItemBase;
class LingShouData;
class Mat;
class MenPaiBuildingData;
class QuestData;
class QuestGroupData;
class ShenBao;
class ZhenFaData;

// Scene components, held by Handle.
class ActivityItem;
class BuildingDefine;
class ChooseZhuShouUnitItem;
class EnemyGroupDefine;
class FuBenDefine;
class GongFaItem;
class MailItem;
class MapAssetDefine;
class PlantDefine;
class QuestListItem;
class UnitControl;
class UnitHead;
class UnitHeadTall;
class UnitSkill;
class XinFaItem;
class ZhuShouUnitItem;

using IntList = std::vector<int32_t>;
using StringList = std::vector<std::string>;
using ItemList = std::vector<Ref<ItemBase>>;
using ItemTypeList = std::vector<eItemType>;
using AchievementList = std::vector<Ref<AchievementData>>;
using StoryPageList = std::vector<Ref<FullScreenStoryPageData>>;
using ShenBaoList = std::vector<Ref<ShenBao>>;
using LingShouList = std::vector<Ref<LingShouData>>;

/// The login kinds are the server's numbers; the client only stores and passes them.
enum class eAccountLoginType : int32_t {};

using Action = Delegate<void()>;
/// An item cell, grid or detail view reports the chosen item.
using OnChoosed = Delegate<void(Ref<ItemBase>)>;
/// The equipment chooser reports the chosen item.
using OnChooseEquipOver = Delegate<void(Ref<ItemBase>)>;
/// The items that a server request added to the bag.
using OnGetItemList = Delegate<void(ItemList)>;
using OnUnitHeadClicked = Delegate<void(Handle<UnitHead>)>;
using OnUnitHeadTallClicked = Delegate<void(Handle<UnitHeadTall>)>;
using OnQuestListItemClicked = Delegate<void(Handle<QuestListItem>)>;
/// Assistant (ZhuShou) rows of the building and area-point panels, and of the chooser.
using OnClickZhuShouUnitItem = Delegate<void(Handle<ZhuShouUnitItem>)>;
using OnChooseZhuShouUnitItem = Delegate<void(Handle<ChooseZhuShouUnitItem>)>;
using OnClickMailItem = Delegate<void(Handle<MailItem>)>;
/// The technique icon's click; UnitSkill names it as its own member type.
using OnClickSkillCallBack = Delegate<void(Handle<UnitSkill>)>;

}  // namespace brevink
