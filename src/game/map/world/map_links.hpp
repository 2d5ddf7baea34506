// What the map's objects need of the player data, the bag, the talismans and the shared art, behind plain
// functions, so that the map's sources need not include those headers beside the battle's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"

#include "platform/engine/handle.hpp"

namespace brevink {

class BuildingDefine;
class EnemyGroupDefine;
class FuBenDefine;
class GameObject;
class ItemBase;
class MapAssetDefine;
class StoryAssetDefine;
class TalkContent;

namespace map_links {

/// Shows the localised text of `key` as a tip.
void ShowTip(const std::string& key);
/// Shows a text as it stands.
void ShowTipText(const std::string& text);
bool IsBagAlmostFull();
/// How many of an item the bag holds.
int32_t BagItemCount(int32_t item_type, int32_t level, int32_t uni_id);
/// Opens an object as a popup dialog.
void PopupDialog(Handle<GameObject> dialog);
void OpenBag();
int32_t PlayerUnitMaxLv();
/// The bag position of the demon-slaying token's material while the token is held and used on touch;
/// none as well when the bag no longer holds the material.
std::optional<int32_t> AutoUseTuMoLingBagPos();
bool IsAllowUseTuMoLingInMap(int32_t map_id);
/// The toast of a token used on a touch.
void ShowTuMoLingToast();
Handle<GameObject> MapKillEnemyEffect();

/// Queues a story with the asset as its map asset; an empty id plays nothing.
void PlayStory(const std::string& story_id, Handle<MapAssetDefine> map_asset = {},
               Handle<StoryAssetDefine> story_asset = {}, Delegate<void()> on_story_over = nullptr);
bool StoryExists(const std::string& story_id);
/// Plays the first playable quest story bound to the asset; true when one started.
bool TryQuestStory(int32_t asset_id, Handle<MapAssetDefine> map_asset, Delegate<void()> on_story_over = nullptr);
/// Shows talk lines; an empty list ends at once.
void ShowTalk(const std::string& talk_text, Delegate<void()> on_talk_over);
void ShowTalkLines(std::vector<Ref<TalkContent>> talks, Delegate<void()> on_talk_over = nullptr);

// The hot-update dialogs that map objects open.
void ShowFuBenDlg(Handle<FuBenDefine> fuben, bool is_from_yunhaitu);
void ShowYouMingXuanFuDlg(Handle<FuBenDefine> fuben);
void ShowSuoYaoTaDlg();
void ShowRewardDlg(std::vector<Ref<ItemBase>> items);
void ShowAreaPointDlg(int32_t area_point_id, Handle<EnemyGroupDefine> unlock_enemy);
void ShowBuGaoLanDlg(int32_t building_id, const std::string& title);
void ShowShopDlg(std::vector<int32_t> shop_ids);
void ShowShopUnitDlg();
void ShowDaDianDlg(Handle<BuildingDefine> building);
void ShowLianDanDlg();
void ShowLianQiFreeDlg();
void ShowRongLianDlg();
void ShowQiWenDlg();
void ShowLianGongDianDlg(int32_t building_id);
std::vector<int32_t> LianGongDianNormalStateChestIds(int32_t building_id);

}  // namespace map_links
}  // namespace brevink
