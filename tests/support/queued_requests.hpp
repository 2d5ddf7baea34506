// What the game channel holds to send, one text a request: its name, a space and its body.
#pragma once

#include <string>
#include <vector>

namespace brevink {

std::vector<std::string> QueuedRequests();

}  // namespace brevink
