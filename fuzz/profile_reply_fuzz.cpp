// Feeds arbitrary bytes to every parser of a server reply that the profile code uses. None may
// crash, and whatever a parser accepts must read back consistently.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "profile/date_time_text.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_read.h"
#include "profile/stats_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view reply(reinterpret_cast<const char*>(data), size);
  (void)skirmish::profile::ParseProfileDownload(reply);
  (void)skirmish::profile::ParseRaidStats(reply);
  (void)skirmish::profile::ParseDecimalText(reply);
  (void)skirmish::profile::ReadStats(reply);
  if (auto dt = skirmish::profile::ParseDateTimeText(reply)) {
    // An accepted date formats back to text that parses to the same date.
    std::string again = skirmish::profile::FormatDateTimeText(*dt);
    auto back = skirmish::profile::ParseDateTimeText(again);
    if (!back || !(*back == *dt)) __builtin_trap();
  }
  for (const auto& key : skirmish::profile::keys::kMirroredKeys)
    (void)skirmish::profile::ParseProfileValue(key, reply);
  return 0;
}
