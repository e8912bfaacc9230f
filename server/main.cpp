// skirmish-server: the game server as a program of its own, for local play and for tests that
// talk to a separate process.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "server/local_server.h"

namespace {

constexpr const char* kUsage =
    "usage: skirmish-server [--port N] [--bind ADDRESS] [--db FILE] [--version-text TEXT]\n"
    "                       [--content-dir DIR] [--tls-cert FILE --tls-key FILE]\n"
    "                       [--password-cost interactive|minimum] [--sync normal|full]\n"
    "                       [--fail-next N] [--fail-mode network|http500] [--delay-ms N]\n"
    "                       [--truncate-next N]\n"
    "       skirmish-server --version | --help | -h\n"
    "  --port 0 (the default) picks a free port; the first line printed names the address.\n"
    "  Without --db the accounts live in memory and are gone when the server stops.\n"
    "  --sync full syncs every commit to disk before its reply (writers share each sync);\n"
    "  normal (the default) keeps commits through a crash of the server, not of the machine.\n";

// Ends the program with status 2, which tells a bad command line from the 1 of a failed start.
// Because it never returns, ParseCount and ParseChoice need no return value after calling it.
[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "skirmish-server: " << problem << "\n" << kUsage;
  std::exit(2);
}

// Accepts only text that is a number to its last character: std::stoi stops at the first character
// it cannot use, so for "80x" it reports 2 used of 3 and the text is refused.
int ParseCount(std::string_view option, const std::string& text) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    // Thrown only to reach the handler below, which also catches what std::stoi throws for text
    // without a number or one too large for an int, so every bad value gets the same message.
    if (used != text.size() || value < 0) throw std::invalid_argument(text);
    return value;
  } catch (const std::exception&) {
    Usage(std::string(option) + " needs a whole number of 0 or more");
  }
}

// The value named by one of two words: "OPTION is FIRST or SECOND" otherwise.
template <typename T>
T ParseChoice(std::string_view option, const std::string& text, std::string_view first,
              T firstValue, std::string_view second, T secondValue) {
  if (text == first) return firstValue;
  if (text == second) return secondValue;
  Usage(std::string(option) + " is " + std::string(first) + " or " + std::string(second));
}

}  // namespace

int main(int argc, char** argv) {
  using skirmish::server::Durability;
  using skirmish::server::FailMode;
  using skirmish::server::PasswordCost;
  skirmish::server::ServerOptions options;
  options.databasePath = "";
  // Options are applied from left to right, so a repeated one keeps its last value. Help and
  // version act as soon as they are reached, before any server exists.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "skirmish-server " << SKIRMISH_SERVER_PROGRAM_VERSION << " (protocol "
                << SKIRMISH_SERVER_VERSION_TEXT << ")\n";
      return 0;
    }
    // Every option from here on takes a value, so one that stands alone has to be handled above
    // this line. The value is consumed by the extra step of i, whatever it looks like.
    if (i + 1 >= argc) Usage(std::string(arg) + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--port") {
      options.port = ParseCount(arg, value);
    } else if (arg == "--bind") {
      options.bindAddress = value;
    } else if (arg == "--db") {
      options.databasePath = value;
    } else if (arg == "--version-text") {
      options.versionText = value;
    } else if (arg == "--content-dir") {
      options.contentDir = value;
    } else if (arg == "--tls-cert") {
      options.tlsCertFile = value;
    } else if (arg == "--tls-key") {
      options.tlsKeyFile = value;
    } else if (arg == "--password-cost") {
      options.passwordCost = ParseChoice(arg, value, "interactive", PasswordCost::Interactive,
                                         "minimum", PasswordCost::Minimum);
    } else if (arg == "--sync") {
      options.durability =
          ParseChoice(arg, value, "normal", Durability::Normal, "full", Durability::Full);
    } else if (arg == "--fail-next") {
      options.faults.failNext = ParseCount(arg, value);
    } else if (arg == "--fail-mode") {
      options.faults.failMode =
          ParseChoice(arg, value, "network", FailMode::Network, "http500", FailMode::Http500);
    } else if (arg == "--delay-ms") {
      options.faults.delayMs = ParseCount(arg, value);
    } else if (arg == "--truncate-next") {
      options.faults.truncateNext = ParseCount(arg, value);
    } else {
      Usage("unknown option " + std::string(arg));
    }
  }

  // Block the stop signals before any serving thread starts, then wait for one here.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // New threads inherit this mask. Without it a stop signal could reach any thread and end the
  // process by its default action, and Stop would never run.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  skirmish::server::LocalServer server(options);
  try {
    server.Start();
  } catch (const std::exception& e) {
    std::cerr << "skirmish-server: " << e.what() << "\n";
    return 1;
  }
  // Printed only after Start has succeeded, so a parent process can take the line as the sign that
  // it may connect, and learn the address when the port was left to be picked. std::endl flushes,
  // which matters when the output is a pipe and would otherwise stay buffered.
  std::cout << "listening on " << server.BaseUrl() << std::endl;

  int signal = 0;
  // The signals must be blocked for this to be reliable. One that arrived while the server was
  // starting has stayed pending and is taken here at once.
  sigwait(&stop_signals, &signal);
  server.Stop();
  return 0;
}
