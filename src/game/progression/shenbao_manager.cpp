#include "game/progression/shenbao_manager.hpp"

#include "game/items/mat.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

void ShenBao::Describe(Type<ShenBao>& type) {
  type.Field("_type", &ShenBao::_type)
      .Field("_exp", &ShenBao::_exp)
      .Field("_level", &ShenBao::_level)
      .Method("Exp", &ShenBao::Exp)
      .Method("Level", &ShenBao::Level);
}

void ShenBaoQuickBtn::Describe(Type<ShenBaoQuickBtn>& type) {
  type.Base<Component>()
      .Field("_shenbao_type", &ShenBaoQuickBtn::_shenbao_type)
      .Method("OnClicked", &ShenBaoQuickBtn::OnClicked);
}
BREVINK_TYPE(ShenBaoQuickBtn)

void ShenBaoManager::Describe(Type<ShenBaoManager>& type) {
  using M = ShenBaoManager;
  type.Base<Component>()
      .Field("_shenbao_quick_part", &M::_shenbao_quick_part)
      .Field("_shenbao_quick_bg", &M::_shenbao_quick_bg)
      .Field("_shenbao_quick_btns", &M::_shenbao_quick_btns)
      .Field("_shenbao_list", &M::_shenbao_list)
      .Method("GetShenBaoValue", &M::GetShenBaoValue)
      .Method("GetShenBaoLevel", &M::GetShenBaoLevel)
      .Method("SeekShenBao", &M::SeekShenBao)
      .Method("OnClickShenBaoQuickUse", &M::OnClickShenBaoQuickUse);
}
BREVINK_TYPE(ShenBaoManager)

}  // namespace brevink
