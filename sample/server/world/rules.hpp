// The rules of the sample world: one reply for each request type that it knows, grouped by topic, and each
// topic's share of the first heroes-and-bag reply.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace brevink::sample {

struct PlayerState;

/// One request as a rule sees it.
struct RuleCall {
  PlayerState& player;
  int64_t t = 0;
  int64_t w = 0;
  std::string_view request;
  int hours = 0;
};

using Rule = std::function<std::string(RuleCall&)>;

struct RuleBook {
  std::map<int64_t, Rule> rules;
  /// Adds a topic's actions to the heroes-and-bag reply, in the order the topics were added.
  std::vector<std::function<void(RuleCall&, boost::json::array&)>> login;

  void Add(int64_t t, Rule rule) { rules[t] = std::move(rule); }
};

/// Every topic's rules.
RuleBook MakeRuleBook();

}  // namespace brevink::sample
