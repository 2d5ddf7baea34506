/*
 * Defines functions of reply_links.hpp with bodies that only report a manager method through
 * Unfinished. They have the same signatures as those in reply_links.cpp, so a program can link
 * only one of the two sources.
 */
#include "game/server/reply_links.hpp"

#include "platform/base/unfinished.hpp"

namespace brevink::reply_links {

void AddCallBack(int64_t, OnActionOver) { Unfinished("NetworkDataManager.AddCallBack"); }
void AddCallBack(int64_t, OnGetItemList) { Unfinished("NetworkDataManager.AddCallBack"); }
void DisMessage(const std::string&, int64_t, int32_t, const boost::json::value&) {
  Unfinished("NetworkDataManager.DisMessage");
}
void InvokeActionOver(int64_t, int32_t) { Unfinished("NetworkDataManager.InvokeActionOver"); }
OnActionOver LoadHeroAndBagOver() {
  Unfinished("NetworkDataManager.OnLoadHeroAndBagOver");
  return {};
}
void StopFangChenMiCheck() { Unfinished("DataControl.StopFangChenMiCheck"); }

}  // namespace brevink::reply_links
