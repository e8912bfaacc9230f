// The profile write: POST PlayerData.php with `NamePost`, `ThingPost` (the name of the value being
// replaced) and the value section that carries the whole new value.
//
//   Send(ProfileWriteRequest(name, "Gold", gold));                        // NamePost, ThingPost,
//   GoldPost Send(ProfileWriteRequest(name, "Gear", gear, SectionOrder::ValueFirst));  // NamePost,
//   GearPost, ThingPost
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "profile/server_request.h"

namespace skirmish::profile {

struct ProfileWriteKind {
  std::string_view thing;    // the `ThingPost` value
  std::string_view key;      // the profile key whose value it carries
  std::string_view section;  // the value section
};

// Every `ThingPost` of a one-value write. The skills inventory is the one whose `ThingPost`
// ("Inventory_Gear_Skills") differs from its key; the chest stamps travel in sections named like
// their keys.
std::span<const ProfileWriteKind> ProfileWriteKinds();
const ProfileWriteKind* FindProfileWriteKind(std::string_view thing);

// Most writers send `ThingPost` first; the equipment screen's "Gear" and "Stats" writes and the
// skill purchase's two writes send the value section first.
enum class SectionOrder { ThingFirst, ValueFirst };

// A one-value write. Throws std::invalid_argument for a `ThingPost` that is not in the table.
ServerRequest ProfileWriteRequest(std::string_view playerName, std::string_view thing,
                                  std::string_view value,
                                  SectionOrder order = SectionOrder::ThingFirst);

// The raid result: `ThingPost` "RaidStats", `DmgBossPost` (the damage as decimal text), then
// `TimeBossFight` (the date-time text of the fight).
ServerRequest RaidStatsWriteRequest(std::string_view playerName, std::string_view damage,
                                    std::string_view fightTime);

// The raid reward claim: `ThingPost` "RaidBounty", no value section.
ServerRequest RaidBountyRequest(std::string_view playerName);

// The server's refusal of a raid claim it has taken already, as its reply says it.
inline constexpr std::string_view kRaidRewardClaimed = "already been claimed";

// Whether the server's refusal `reply` of `write` says the server holds what the write asks
// already: a raid claim answered that the reward has been claimed. The outbox strikes a write off
// only at the store's next commit, so a game killed between a claim's reply and that commit sends
// the claim once more at its next start; the server's "already claimed" then means it is done.
bool RefusalMeansTaken(const ServerRequest& write, std::string_view reply);

}  // namespace skirmish::profile
