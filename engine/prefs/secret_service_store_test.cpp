// Whether a Secret Service is there: no bus, dead or silent buses, a private bus without one, and
// a private bus with a stand-in that answers like one.
#include "engine/prefs/secret_service_store.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/testing/scoped_env.h"
#include "engine/testing/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct SecretServiceProbe : ::testing::Test {
  testing::ScratchFolder scratch{"bus"};
  // A reference into scratch, so scratch has to be declared, and thus built, first.
  const fs::path& dir = scratch.path();
};

// True when the probe says no within a bound well above its own time-out.
void ExpectUnavailableQuickly(const std::string& address) {
  SCOPED_TRACE(address);
  ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", address);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SecretServiceStore::Available(200ms));
  // The probe may spend its 200 ms and then up to one second waiting for a cancelled callback,
  // about 1.2 s in all, so 2 s leaves room.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(SecretServiceProbe, NoUsableBusMeansNoSecretService) {
  // Keeps SessionBusAddress from falling back to the socket of the desktop the test runs on.
  ScopedEnv noRuntimeDir("XDG_RUNTIME_DIR", "");

  // A bus socket that accepts connections and never says a word.
  const fs::path socketPath = dir / "bus";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.string().size(), sizeof addr.sun_path);
  std::strcpy(addr.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // accept is never called: the kernel completes the connect from the backlog, and the client then
  // waits for an authentication answer that never comes.
  ASSERT_EQ(::listen(fd, 4), 0);

  ExpectUnavailableQuickly("");
  ExpectUnavailableQuickly("unix:path=" + (dir / "no-such-socket").string());
  // Of the four cases this is the one that runs into the timer and the cancel path of RunStep.
  ExpectUnavailableQuickly("unix:path=" + socketPath.string());
  ExpectUnavailableQuickly("not an address");
  ::close(fd);
}

// A private session bus for one test, stopped with it.
class PrivateBus {
 public:
  // Starts dbus-daemon as a child and blocks until it prints its address through a pipe. If the
  // daemon cannot be started the address stays empty, which the test checks.
  explicit PrivateBus(const fs::path& dir) {
    const std::string config = (dir / "bus.conf").string();
    FILE* f = std::fopen(config.c_str(), "w");
    std::fprintf(f,
                 "<busconfig><type>session</type><listen>unix:path=%s/sock</listen>"
                 "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                 "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                 "</busconfig>",
                 dir.c_str());
    std::fclose(f);
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    // The child's stdout becomes the pipe that --print-address=1 writes to, and --nofork keeps the
    // daemon under pid_, so that the destructor signals the right process.
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::execlp("dbus-daemon", "dbus-daemon", "--nofork", "--print-address=1",
               ("--config-file=" + config).c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    // The parent's write end is closed by now, so a failed exec ends this loop with end of file. A
    // running daemon may keep the pipe open, so there the newline ends it.
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
    ::close(out[0]);
  }
  ~PrivateBus() {
    // After a failed pipe or fork pid_ is -1, and kill with -1 would signal every process this
    // user may signal.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

// Answers on the bus as "org.freedesktop.secrets", with the one property the probe asks for.
class StandInService {
 public:
  explicit StandInService(const std::string& address) {
    thread_ = std::thread([this, address] { Run(address); });
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!ready_ && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  }
  ~StandInService() {
    stop_ = true;
    if (ctx_) g_main_context_wakeup(ctx_);
    thread_.join();
  }
  bool ready() const { return ready_; }

 private:
  static GVariant* GetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                               const gchar*, GError**, gpointer) {
    // An empty object-path array matches the declared type "ao"; GDBus wraps it in the variant
    // that Get returns, and OnReply does not look at the content.
    return g_variant_new_objv(nullptr, 0);
  }

  void Run(const std::string& address) {
    GMainContext* ctx = g_main_context_new();
    g_main_context_push_thread_default(ctx);
    ctx_ = ctx;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
        "<node><interface name='org.freedesktop.Secret.Service'>"
        "<property name='Collections' type='ao' access='read'/></interface></node>",
        nullptr);
    GDBusInterfaceVTable vtable{};
    vtable.get_property = &GetProperty;
    if (bus && node) {
      // Registered before the name is requested, so that nobody can reach the name while the
      // object is absent.
      g_dbus_connection_register_object(bus, "/org/freedesktop/secrets", node->interfaces[0],
                                        &vtable, nullptr, nullptr, nullptr);
      GVariant* owned = g_dbus_connection_call_sync(
          bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.secrets", 4u), nullptr,
          G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
      if (owned) {
        g_variant_unref(owned);
        ready_ = true;
        while (!stop_) g_main_context_iteration(ctx, TRUE);
      }
    }
    ready_ = true;  // also on failure, so the waiting test goes on (and fails)
    if (node) g_dbus_node_info_unref(node);
    if (bus) {
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
    g_main_context_pop_thread_default(ctx);
    while (!stop_) std::this_thread::sleep_for(1ms);  // the context lives until the owner is done
    g_main_context_unref(ctx);
  }

  // Started in the constructor's body, because the flags Run uses are declared, and so
  // initialised, after it.
  std::thread thread_;
  std::atomic<bool> ready_ = false;
  std::atomic<bool> stop_ = false;
  std::atomic<GMainContext*> ctx_ = nullptr;
};

TEST_F(SecretServiceProbe, ABusAnswersOnlyWhenASecretServiceIsOnIt) {
  if (::system("command -v dbus-daemon >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dbus-daemon";
  PrivateBus bus(dir);
  ASSERT_FALSE(bus.address().empty());
  ScopedEnv noRuntimeDir("XDG_RUNTIME_DIR", "");

  // The bus accepts the connection but nobody owns the name, so this fails in the property call
  // and not in connecting.
  ExpectUnavailableQuickly(bus.address());

  // Declared after bus, so it is destroyed first and closes its connection while the daemon still
  // runs.
  StandInService service(bus.address());
  ASSERT_TRUE(service.ready());
  ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", bus.address());
  EXPECT_TRUE(SecretServiceStore::Available(2000ms));
}

}  // namespace
}  // namespace engine
