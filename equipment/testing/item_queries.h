// Test helper: answers the item info queries a scripted server holds, by what each asks for.
//
//   AnswerItemQueries(world.net(), [](const ItemQuery& q) -> std::optional<std::string> {
//     return q.data == "Name" ? std::optional<std::string>("Item " + q.id) : std::nullopt;
//   });
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/testing/scripted_transport.h"

namespace skirmish::equipment::testing {

struct ItemQuery {
  std::string type;  // `TypePost`
  std::string id;    // `IDPost`
  std::string data;  // `DataPost`
};

// Completes each held `CraftingInfo.php` request that `reply` answers; returns how many.
inline int AnswerItemQueries(
    engine::ScriptedTransport& net,
    const std::function<std::optional<std::string>(const ItemQuery&)>& reply) {
  int answered = 0;
  for (const auto& request : net.Held()) {
    if (!request->url().ends_with("CraftingInfo.php")) continue;
    ItemQuery query;
    for (const auto& section : request->sections()) {
      if (section.name == "TypePost") query.type = section.value;
      if (section.name == "IDPost") query.id = section.value;
      if (section.name == "DataPost") query.data = section.value;
    }
    if (auto text = reply(query)) {
      net.Complete(request, engine::ScriptedReply::Text(*text));
      ++answered;
    }
  }
  return answered;
}

}  // namespace skirmish::equipment::testing
