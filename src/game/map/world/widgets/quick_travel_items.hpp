// Widget references of the quick-travel lists of the hot-update dialogs: villages, dungeons (fu ben), sects
// (men pai), secret realms (mi jing) and transfer targets. They hold no behaviour.
#pragma once

#include <cstdint>
#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// Forward declarations are enough here because the items name these types only as arguments of
// Handle and Ref. Code that reads through a member needs the widget's own header.
class GameObject;
class Grid;
class Label;
class Texture;
class TextureWidget;

// Unlike the sect and secret-realm rows, this one carries no texture list. The button and the
// locked tip are separate objects, so code that reuses a row has to set both.
class VillageQuickTransportItem : public AssetReference {
 public:
  static void Describe(Type<VillageQuickTransportItem>& type);

  Handle<Label> _title_lb;
  Handle<Label> _description_lb;
  Handle<GameObject> _transport_btn;
  Handle<GameObject> _locked_tip;
};

// Nothing here makes the battle and completed parts exclude each other, nor the start, locked and
// transport buttons. Code that fills a reused row must set each of them, or the state of the
// previous entry stays visible.
class FuBenQuickEnterItem : public AssetReference {
 public:
  static void Describe(Type<FuBenQuickEnterItem>& type);

  Handle<Label> _title_lb;
  Handle<Label> _description_lb;
  Handle<Label> _reward_value_lb;
  Handle<GameObject> _battle_part;
  Handle<GameObject> _completed_part;
  Handle<Label> _completed_tip_lb;
  Handle<GameObject> _start_battle_btn;
  Handle<GameObject> _locked_btn;
  Handle<GameObject> _transport_btn;
  Handle<TextureWidget> _bg;
  // Starts empty and has no fixed length, so an index has to be checked against the size before a
  // texture is taken.
  std::vector<Ref<Texture>> _bg_texes;
  Handle<GameObject> _refresh_daily;
  Handle<GameObject> _refresh_weekly;
  Handle<TextureWidget> _one_key_btn_bg;
  std::vector<Ref<Texture>> _one_key_btn_bg_texes;
  Handle<Label> _one_key_btn_label;
};

class MenPaiQuickTransportItem : public AssetReference {
 public:
  static void Describe(Type<MenPaiQuickTransportItem>& type);

  Handle<Label> _title_lb;
  Handle<Label> _description_lb;
  Handle<Label> _quest_progress_lb;
  Handle<Label> _liangong_progress_lb;
  Handle<GameObject> _completed_part;
  Handle<GameObject> _inprogress_part;
  Handle<TextureWidget> _bg;
  std::vector<Ref<Texture>> _bg_texes;
  Handle<GameObject> _one_key_complete_btn;
  Handle<TextureWidget> _one_key_btn_bg;
  std::vector<Ref<Texture>> _one_key_btn_bg_texes;
  Handle<Label> _one_key_btn_label;
};

class MiJingQuickTransportItem : public AssetReference {
 public:
  static void Describe(Type<MiJingQuickTransportItem>& type);

  Handle<Label> _title_lb;
  Handle<Label> _description_lb;
  Handle<GameObject> _transport_btn;
  Handle<GameObject> _locked_tip;
  Handle<Grid> _value_grid;
  Handle<Label> _lingqi_value_lb;
  Handle<Label> _piaofuwu_value_lb;
  Handle<Label> _shennian_value_lb;
  Handle<Label> _xiuweidao_value_lb;
  Handle<Label> _lingcao_value_lb;
  Handle<GameObject> _one_key_collect_btn;
  Handle<TextureWidget> _bg;
  std::vector<Ref<Texture>> _bg_texes;
  Handle<TextureWidget> _one_key_btn_bg;
  std::vector<Ref<Texture>> _one_key_btn_bg_texes;
  Handle<Label> _one_key_btn_label;
};

class TransferTargetItem : public AssetReference {
 public:
  static void Describe(Type<TransferTargetItem>& type);

  // A plain number among widget references. It starts at 0, so a row that was never given an id
  // reads the same as a row for id 0.
  int32_t dock_id = 0;
  Handle<Label> _name_lb;
  Handle<Label> _rongliang_lb;
};

}  // namespace brevink
