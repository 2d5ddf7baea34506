// What the game channel holds to send, one text a request: its name, a space and its body.
#pragma once

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "game/server/cloud_save.hpp"

namespace brevink {

inline std::vector<std::string> QueuedRequests() {
  std::vector<std::string> texts;
  for (const Ref<CloudSave::Message>& msg : CloudSave::Instance()._sending_queue) {
    texts.push_back(msg->Name() + " " + boost::json::serialize(msg->_body));
  }
  return texts;
}

}  // namespace brevink
