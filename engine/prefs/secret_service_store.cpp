/*
 * Keeps credentials through libsecret's blocking calls and probes, within a time limit, whether a
 * Secret Service is there to take them. Write, Read and Erase check the key first and then share
 * one schema and its "key" attribute, which is how one finds what another stored. Available uses
 * GDBus directly: it connects, then asks for a property, with both steps reporting into one Probe
 * while RunStep turns a private main context.
 */
#include "engine/prefs/secret_service_store.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = [] {
    // Zeroing matters: libsecret takes the first attribute without a name as the end of the list.
    SecretSchema s{};
    s.name = "org.skirmish.Credentials";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0].name = "key";
    s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return s;
  }();
  return &schema;
}

// Attribute values travel over D-Bus and must be valid UTF-8 without NULs.
bool UsableKey(const std::string& key) {
  // Passing the length makes an embedded NUL fail the check, so a key such as "a", NUL, "b" is
  // refused instead of being cut to "a" by a later c_str().
  return g_utf8_validate(key.data(), static_cast<gssize>(key.size()), nullptr);
}

// Takes ownership of the error: the caller must not touch it afterwards.
void Report(const char* what, GError* error) {
  std::fprintf(stderr, "secret service: %s: %s\n", what, error ? error->message : "failed");
  if (error) g_error_free(error);
}

// The session bus address, without autolaunching a bus the way GLib would.
std::string SessionBusAddress() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return a;
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) {
    const std::string path = std::string(dir) + "/bus";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return "unix:path=" + path;
  }
  return {};
}

// One probe's state. Heap-held: if a callback never came back it is left behind rather than
// freed under a pending operation.
struct Probe {
  // finished belongs to the current step and is cleared before the next; timedOut stays set for
  // the rest of the probe.
  bool connected = false, answered = false, finished = false, timedOut = false;
  GDBusConnection* connection = nullptr;
};

void OnConnected(GObject*, GAsyncResult* result, gpointer data) {
  auto* p = static_cast<Probe*>(data);
  p->connection = g_dbus_connection_new_for_address_finish(result, nullptr);
  p->connected = p->connection != nullptr;
  p->finished = true;
}

void OnReply(GObject* source, GAsyncResult* result, gpointer data) {
  auto* p = static_cast<Probe*>(data);
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
  p->answered = reply != nullptr;
  if (reply) g_variant_unref(reply);
  p->finished = true;
}

gboolean OnTimeout(gpointer data) {
  static_cast<Probe*>(data)->timedOut = true;
  return G_SOURCE_REMOVE;
}

// Runs the context until the pending step finishes; on time-out cancels it and waits a little
// more for its callback. False when the callback never came (the probe must then be leaked).
bool RunStep(GMainContext* ctx, Probe& p, GCancellable* cancel) {
  while (!p.finished && !p.timedOut) g_main_context_iteration(ctx, TRUE);
  if (p.finished) return true;
  g_cancellable_cancel(cancel);
  // The timer is spent by now, so a blocking iteration could sleep for good; polling keeps to the
  // one-second limit.
  const gint64 giveUp = g_get_monotonic_time() + G_USEC_PER_SEC;
  while (!p.finished && g_get_monotonic_time() < giveUp) g_main_context_iteration(ctx, FALSE);
  return p.finished;
}

}  // namespace

bool SecretServiceStore::Available(std::chrono::milliseconds timeout) {
  const std::string address = SessionBusAddress();
  if (address.empty()) return false;

  GMainContext* ctx = g_main_context_new();
  // Async results are delivered to the context that was the thread default when the call began, so
  // this must precede the connect for RunStep to see the callbacks.
  g_main_context_push_thread_default(ctx);
  GCancellable* cancel = g_cancellable_new();
  auto* probe = new Probe;
  // One timer spans both steps: with 200 ms, a connect that takes 150 leaves 50 for the property
  // call.
  GSource* timer = g_timeout_source_new(static_cast<guint>(timeout.count()));
  g_source_set_callback(timer, &OnTimeout, probe, nullptr);
  g_source_attach(timer, ctx);

  g_dbus_connection_new_for_address(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancel, &OnConnected, probe);
  bool clean = RunStep(ctx, *probe, cancel);
  if (clean && probe->connected && !probe->timedOut) {
    // Asking the service for one of its own properties proves it is a Secret Service.
    probe->finished = false;
    // With finished still set from the connect, RunStep would return at once without waiting for
    // this reply. An error reply, such as nobody owning the name, reaches OnReply as null and
    // counts as no service.
    g_dbus_connection_call(probe->connection, "org.freedesktop.secrets", "/org/freedesktop/secrets",
                           "org.freedesktop.DBus.Properties", "Get",
                           g_variant_new("(ss)", "org.freedesktop.Secret.Service", "Collections"),
                           G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE,
                           static_cast<gint>(timeout.count()), cancel, &OnReply, probe);
    clean = RunStep(ctx, *probe, cancel);
  }
  const bool available = clean && probe->answered && !probe->timedOut;

  // The timer holds the raw probe pointer, so it has to go before the probe can be deleted.
  g_source_destroy(timer);
  g_source_unref(timer);
  if (probe->connection) {
    g_dbus_connection_close_sync(probe->connection, nullptr, nullptr);
    g_object_unref(probe->connection);
    probe->connection = nullptr;
  }
  g_object_unref(cancel);
  g_main_context_pop_thread_default(ctx);
  if (clean) {
    delete probe;
    g_main_context_unref(ctx);
  }
  return available;
}

bool SecretServiceStore::Write(std::string_view key, std::string_view secret) {
  const std::string k(key);
  if (!UsableKey(k)) return false;
  const std::string label = "skirmish " + k;
  SecretValue* value =
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  GError* error = nullptr;
  const gboolean ok =
      secret_password_store_binary_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value,
                                        nullptr, &error, "key", k.c_str(), nullptr);
  secret_value_unref(value);
  if (!ok) Report("store failed", error);
  return ok;
}

std::optional<std::string> SecretServiceStore::Read(std::string_view key) const {
  const std::string k(key);
  if (!UsableKey(k)) return std::nullopt;
  GError* error = nullptr;
  SecretValue* value =
      secret_password_lookup_binary_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
  if (error) {
    Report("lookup failed", error);
    if (value) secret_value_unref(value);
    return std::nullopt;
  }
  if (!value) return std::nullopt;
  gsize size = 0;
  const gchar* data = secret_value_get(value, &size);
  // Copying by length keeps NUL bytes, and has to happen before the unref, since data belongs to
  // value. An empty stored secret comes back as an empty string, not as nullopt.
  std::string out(data ? data : "", data ? size : 0);
  secret_value_unref(value);
  return out;
}

bool SecretServiceStore::Erase(std::string_view key) {
  const std::string k(key);
  if (!UsableKey(k)) return true;  // such a key can never have been stored here
  GError* error = nullptr;
  // The result is ignored because it is also false when nothing matched; only error marks a
  // failure, so erasing an absent key succeeds.
  secret_password_clear_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
  if (error) {
    Report("clear failed", error);
    return false;
  }
  return true;
}

}  // namespace engine
