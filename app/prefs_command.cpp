/*
 * Runs one get, set or dump against the preferences store in the data folder and turns the outcome
 * into an exit code. RunPrefsCommand checks the verb, opens the store and lends it to one of three
 * helpers. Malformed words leave as UsageError, while an absent key or a write that does not
 * succeed becomes a message on the error stream and code 1.
 */
#include "app/prefs_command.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/shell_options.h"
#include "engine/prefs/prefs.h"

namespace skirmish {

namespace {

int Get(engine::Prefs& prefs, const std::string& key, std::ostream& out, std::ostream& err) {
  for (const engine::PrefEntry& e : prefs.Entries()) {
    if (e.key != key) continue;
    if (e.kind == engine::PrefKind::Integer)
      out << e.number << "\n";
    else
      out << e.text << "\n";
    return 0;
  }
  err << "skirmish: no preference \"" << key << "\"\n";
  return 1;
}

int Set(engine::Prefs& prefs, std::vector<std::string> words, std::ostream& err) {
  // std::remove shifts the other words forward and returns their new end, so "Gold --int -25"
  // becomes "Gold -25" with integer set. Without the flag it returns end() and the erase below
  // does nothing.
  auto flags = std::remove(words.begin(), words.end(), "--int");
  const bool integer = flags != words.end();
  words.erase(flags, words.end());
  if (words.size() != 2) throw UsageError("prefs set needs KEY VALUE");
  const std::string& key = words[0];
  const std::string& value = words[1];
  bool ok;
  if (integer) {
    int32_t n = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars stops at the first character it cannot use, so "12x" reads 12 but leaves ptr
    // short of the end and is refused; 4294967296 does not fit and sets ec.
    if (ec != std::errc() || ptr != value.data() + value.size())
      throw UsageError("prefs set --int needs a 32-bit whole number, not \"" + value + "\"");
    ok = prefs.SetInt(key, n);
  } else {
    ok = prefs.SetString(key, value);
  }
  // Commit is reached only when the store took the value; a refusal from either gives code 1.
  if (!ok || !prefs.Commit()) {
    err << "skirmish: could not store \"" << key << "\"\n";
    return 1;
  }
  return 0;
}

int Dump(engine::Prefs& prefs, std::ostream& out) {
  nlohmann::json all = nlohmann::json::object();
  for (const engine::PrefEntry& e : prefs.Entries()) {
    if (e.kind == engine::PrefKind::Integer)
      all[e.key] = e.number;
    else
      all[e.key] = e.text;
  }
  // Values may hold any bytes; what is not UTF-8 is shown replaced rather than failing the dump.
  out << all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return 0;
}

}  // namespace

int RunPrefsCommand(const std::filesystem::path& dataDir, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err) {
  if (args.empty()) throw UsageError("prefs needs get, set or dump");
  const std::string& verb = args[0];
  std::vector<std::string> words(args.begin() + 1, args.end());
  if (verb != "get" && verb != "set" && verb != "dump")
    throw UsageError("unknown prefs command \"" + verb + "\"");
  // The count for set is checked in Set, after --int has been taken out of the words.
  if (verb == "get" && words.size() != 1) throw UsageError("prefs get needs one KEY");
  if (verb == "dump" && !words.empty()) throw UsageError("prefs dump takes no arguments");

  auto prefs = engine::Prefs::Open(dataDir / kPrefsFileName);
  if (verb == "get") return Get(*prefs, words[0], out, err);
  if (verb == "set") return Set(*prefs, std::move(words), err);
  return Dump(*prefs, out);
}

}  // namespace skirmish
