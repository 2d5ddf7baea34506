/*
 * Turns the pending messages of the single CloudSave instance into text, in queue order and
 * without removing them.
 */
#include "support/queued_requests.hpp"

#include <boost/json.hpp>

#include "game/server/cloud_save.hpp"

namespace brevink {

std::vector<std::string> QueuedRequests() {
  std::vector<std::string> texts;
  for (const Ref<CloudSave::Message>& msg : CloudSave::Instance()._sending_queue) {
    texts.push_back(msg->Name() + " " + boost::json::serialize(msg->_body));
  }
  return texts;
}

}  // namespace brevink
