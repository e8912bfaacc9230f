/*
 * Serves HTTP/1.1, or HTTPS when given a certificate, with one loop thread for accepting, reading
 * and closing, and a pool of threads for the handler. Admit makes room or refuses at the
 * connection limits; a Connection then goes through WaitForRequest, StartRequest, OnHeader,
 * ReadBody, OnRequest and Send, and back to the wait on keep-alive. A failed read leads to Refuse
 * or straight to End, which takes the connection off the list and the counts. Those belong to the
 * loop thread and have no lock, while a reply is sent from a pool thread under the connection's
 * sending_.
 */
#include "server/http_server.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <unordered_map>

namespace skirmish::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr const char* kTextType = "text/plain; charset=utf-8";
// After refusing a request whose body is still coming, read and drop this much of it for this
// long before closing, so the refusal reaches the client instead of a reset.
constexpr std::size_t kLingerBytes = 1024 * 1024;
constexpr auto kLingerTime = std::chrono::seconds(1);
// Accepting again after the process ran out of file handles.
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);

std::string Text(beast::string_view view) { return std::string(view.data(), view.size()); }

// Hides whether a connection is plain or TLS, so that one list holds both kinds and Admit and Stop
// treat them alike.
class ConnectionBase {
 public:
  virtual ~ConnectionBase() = default;
  virtual void Run() = 0;
  virtual void Close() = 0;
  // Waiting for a next request with nothing of it received, not even bytes the event loop has yet
  // to read: a client that has sent a request keeps its place however late the loop comes to it.
  virtual bool Idle() = 0;
  // Its address now holds all it may: an idle wait shortens to the crowded idle timeout.
  virtual void Crowd() = 0;
  virtual const std::string& Peer() const = 0;
};

}  // namespace

// Connections and the loop's callbacks hold plain references to this, so it has to outlive them:
// the destructor runs Stop, which joins the pool and the loop first.
struct HttpServer::Impl {
  HttpLimits limits;
  HttpHandler handler;
  asio::io_context io{1};
  std::unique_ptr<asio::ssl::context> tls;
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptRetry{io};
  std::unique_ptr<asio::thread_pool> workers;
  std::thread loop;
  bool started = false;

  // Touched on the loop thread only. Oldest connections first.
  std::list<std::weak_ptr<ConnectionBase>> open;
  // Open connections by address. Forget erases an entry that drops to zero, so the map does not
  // grow with addresses long gone.
  std::unordered_map<std::string, int> perAddress;
  std::atomic<long> admitted{0};  // connections taken in so far, read by other threads
  bool stopping = false;

  void Accept();
  void Admit(tcp::socket socket);
  void Forget(std::list<std::weak_ptr<ConnectionBase>>::iterator at, const std::string& peer) {
    open.erase(at);
    if (auto it = perAddress.find(peer); it != perAddress.end() && --it->second <= 0) {
      perAddress.erase(it);
    }
  }
  bool Crowded(const std::string& peer) const {
    const auto it = perAddress.find(peer);
    // A count equal to the limit is already crowded, because Admit asks before adding one: with a
    // limit of 4 and 4 open, a fifth must displace an idle one.
    return it != perAddress.end() && it->second >= limits.maxConnectionsPerAddress;
  }
  // The oldest idle connection, of `peer` only when one is given.
  std::shared_ptr<ConnectionBase> OldestIdle(const std::string* peer) const {
    for (const auto& weak : open) {
      auto connection = weak.lock();
      if (connection && (peer == nullptr || connection->Peer() == *peer) && connection->Idle())
        return connection;
    }
    return nullptr;
  }
};

namespace {

// One client's connection. The server's list holds it weakly; the shared pointers captured by
// pending reads, writes, timer waits and handler tasks keep it alive, so it is freed when the last
// of them is gone.
template <class Stream>
class Connection : public ConnectionBase, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

  Connection(HttpServer::Impl& server, Stream stream, std::string peer)
      : server_(server),
        stream_(std::move(stream)),
        timer_(beast::get_lowest_layer(stream_).get_executor()),
        peer_(std::move(peer)) {}

  // Must come before Run, since End passes this position to Forget to erase the list entry.
  void Place(std::list<std::weak_ptr<ConnectionBase>>::iterator at) { at_ = at; }

  void Run() override {
    if constexpr (kTls) {
      // The stream's own timeout closes the socket, which suits a handshake, where no HTTP answer
      // is possible yet. It is switched off afterwards, or it would cut off the reads that timer_
      // is there to time.
      Lowest().expires_after(server_.limits.requestDeadline);
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](ErrorCode ec) {
                                if (ec) return self->End();
                                self->Lowest().expires_never();
                                self->WaitForRequest();
                              });
    } else {
      WaitForRequest();
    }
  }

  void Close() override { End(); }

  bool Idle() override {
    if (!idle_ || buffer_.size() > 0) return false;
    ErrorCode ec;
    // A failed query counts as not idle, so a connection in an unknown state is not the one closed
    // to make room.
    return Lowest().socket().available(ec) == 0 && !ec;
  }

  void Crowd() override {
    // The wait is shortened but not extended: for a crowded timeout of 5 s, a wait with 30 s left
    // is set to 5 s, and one with 3 s left stays as it is.
    const auto soon = std::chrono::steady_clock::now() + server_.limits.crowdedIdleTimeout;
    if (waiting_ == Waiting::Idle && timer_.expiry() > soon)
      Arm(Waiting::Idle, server_.limits.crowdedIdleTimeout);
  }

  const std::string& Peer() const override { return peer_; }

 private:
  // What the timer waits for: the end of an idle wait (the connection closes) or the request's
  // deadline (the client is told 408).
  enum class Waiting { Nothing, Idle, Request };

  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

  void Arm(Waiting what, std::chrono::milliseconds after) {
    waiting_ = what;
    timer_.expires_after(after);  // a wait armed before ends as cancelled
    timer_.async_wait([self = this->shared_from_this(), what](ErrorCode ec) {
      // A wait that expired just before it was replaced can no longer be cancelled and arrives
      // here without an error. Comparing its purpose with waiting_ keeps an old idle wait from
      // closing a connection whose request has begun.
      if (ec || self->ended_ || self->waiting_ != what) return;
      self->waiting_ = Waiting::Nothing;
      if (what == Waiting::Idle) return self->End();
      // The read under way ends as cancelled, and its handler answers 408.
      self->timedOut_ = true;
      ErrorCode ignored;
      // Cancelled rather than closed, because the socket still has to carry the 408.
      self->Lowest().socket().cancel(ignored);
    });
  }

  void Disarm() {
    waiting_ = Waiting::Nothing;
    timer_.cancel();
  }

  void WaitForRequest() {
    if (ended_) return;
    // The last read may have brought the start of the next request too. Waiting on the socket then
    // could stall, as the client may have nothing more to send.
    if (buffer_.size() > 0) return StartRequest();
    idle_ = true;
    Arm(Waiting::Idle,
        server_.Crowded(peer_) ? server_.limits.crowdedIdleTimeout : server_.limits.idleTimeout);
    // Reads raw bytes without parsing them, so that the first ones end the idle wait and start the
    // request's deadline. They stay in buffer_, where the parser finds them.
    stream_.async_read_some(buffer_.prepare(4096),
                            [self = this->shared_from_this()](ErrorCode ec, std::size_t bytes) {
                              self->idle_ = false;
                              if (ec) return self->End();
                              self->buffer_.commit(bytes);
                              self->StartRequest();
                            });
  }

  void StartRequest() {
    // The deadline runs from the first byte to the last; trickling bytes do not extend it.
    Arm(Waiting::Request, server_.limits.requestDeadline);
    // A parser serves one message, so each request gets a new one, with its limits set before any
    // reading.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(server_.limits.maxHeaderBytes));
    parser_->body_limit(server_.limits.maxBodyBytes);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](ErrorCode ec, std::size_t) { self->OnHeader(ec); });
  }

  // The refusal for a failed read, or nullopt when the connection just ends.
  std::optional<std::pair<int, const char*>> RefusalFor(ErrorCode ec) const {
    // Has to be tested first: the read that was cut off fails with a cancellation, which is not a
    // parser error and would end the connection unanswered further down.
    if (timedOut_) return {{408, "Request timeout: the request came too slowly"}};
    if (ec == http::error::header_limit) return {{431, "Request header too large"}};
    if (ec == http::error::body_limit) return {{413, "Request too large"}};
    // The client closed its side, between requests or in the middle of one. Both codes are in the
    // parser's category, so without this line they would be answered with 400.
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return std::nullopt;
    // Anything else the parser found wrong; network errors just end the connection.
    if (ec.category() != http::make_error_code(http::error::bad_method).category()) {
      return std::nullopt;
    }
    return {{400, "Bad request: malformed HTTP request"}};
  }

  void OnHeader(ErrorCode ec) {
    if (ended_) return;
    if (ec) return Fail(ec);
    const auto& request = parser_->get();
    // The header limit bounds bytes, not the number of fields, so many tiny ones could pass it.
    // Exactly maxHeaderFields is still accepted.
    if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) >
        server_.limits.maxHeaderFields) {
      return Refuse(431, "Request header has too many fields");
    }
    // Such a client may hold back its body until it sees the 100, so reading on without it could
    // last until the deadline. The request's timer keeps running during this write.
    if (beast::iequals(request[http::field::expect], "100-continue")) {
      // Shared with the completion handler, because the write still uses the message after this
      // function has returned.
      auto reply = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                      request.version());
      Lowest().expires_after(server_.limits.writeDeadline);
      http::async_write(stream_, *reply,
                        [self = this->shared_from_this(), reply](ErrorCode sent, std::size_t) {
                          if (sent) return self->End();
                          self->Lowest().expires_never();
                          self->ReadBody();
                        });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    // A request without a body is complete with its header, so there is nothing left to read.
    if (parser_->is_done()) return OnRequest({});
    http::async_read(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](ErrorCode ec, std::size_t) { self->OnRequest(ec); });
  }

  void Fail(ErrorCode ec) {
    if (auto refusal = RefusalFor(ec)) return Refuse(refusal->first, refusal->second);
    End();
  }

  void OnRequest(ErrorCode ec) {
    if (ended_) return;
    if (ec) return Fail(ec);
    // The deadline covers receiving only: time spent in the handler does not count, and the timer
    // must not cancel the reply.
    Disarm();
    // Moves the message out and leaves the parser spent. Bytes beyond this request stay in buffer_
    // for the next WaitForRequest.
    http::request<http::string_body> message = parser_->release();
    parser_.reset();
    keepAlive_ = message.keep_alive();
    HttpRequest request;
    request.method = Text(message.method_string());
    request.target = Text(message.target());
    request.contentType = Text(message[http::field::content_type]);
    // Cookies may come in several header fields, and a lookup by name would give just the first.
    for (const auto& field : message) {
      if (field.name() == http::field::cookie) request.cookies.push_back(Text(field.value()));
    }
    request.body = std::move(message.body());
    request.peer = peer_;
    // A slow handler holds up a pool thread, not the loop. No read is started until the reply is
    // written, so one connection's requests are answered one at a time and in order.
    asio::post(*server_.workers,
               [self = this->shared_from_this(), request = std::move(request)]() mutable {
                 HttpReply reply;
                 try {
                   reply = self->server_.handler(request);
                 } catch (const std::exception&) {
                   reply = {500, "Internal server error", {}, true, false};
                 }
                 // Sent from here: the reply leaves without waiting for the loop thread to wake.
                 std::lock_guard lock(self->sending_);
                 self->Send(std::move(reply));
               });
  }

  // Runs on a pool thread with sending_ held, and only starts the write. Asio runs the completion
  // handler later on the loop thread, not inside this call, so End can take the same mutex there.
  void Send(HttpReply reply) {
    if (ended_) return;
    // A member, because the write refers to it after Send returns. Clearing it keeps an earlier
    // reply's fields, such as its cookie, out of this one.
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(reply.status));
    response_.set(http::field::content_type, kTextType);
    if (!reply.setCookie.empty()) response_.set(http::field::set_cookie, reply.setCookie);
    const bool keep = keepAlive_ && !reply.close && !reply.dropBody;
    response_.keep_alive(keep);
    Lowest().expires_after(server_.limits.writeDeadline);
    if (reply.dropBody) {
      // The header announces 64 bytes of body, but none follow before the connection closes, so
      // the client sees a reply cut short.
      response_.content_length(64);
      serializer_.emplace(response_);
      http::async_write_header(
          stream_, *serializer_,
          [self = this->shared_from_this()](ErrorCode, std::size_t) { self->End(); });
      return;
    }
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    http::async_write(stream_, response_,
                      [self = this->shared_from_this(), keep](ErrorCode ec, std::size_t) {
                        if (ec || !keep) return self->End();
                        // Otherwise the write's deadline would go on to cut off the next idle
                        // wait.
                        self->Lowest().expires_never();
                        self->WaitForRequest();
                      });
  }

  // Answers with `status` and closes, letting the client's unread bytes drain first.
  void Refuse(int status, const char* text) {
    // Comes first, since a request deadline passing during the write would cancel the refusal
    // itself.
    Disarm();
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(status));
    response_.set(http::field::content_type, kTextType);
    response_.keep_alive(false);
    response_.body() = text;
    response_.prepare_payload();
    Lowest().expires_after(server_.limits.writeDeadline);
    http::async_write(stream_, response_,
                      [self = this->shared_from_this()](ErrorCode ec, std::size_t) {
                        if (ec) return self->End();
                        self->Linger();
                      });
  }

  void Linger() {
    if constexpr (kTls) {
      End();
    } else {
      ErrorCode ignored;
      // Closes the sending half only: the client sees the reply end while its own bytes are still
      // being read.
      Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
      // Set once for the whole drain and not renewed by Drain, so slow bytes cannot stretch it.
      Lowest().expires_after(kLingerTime);
      Drain();
    }
  }

  void Drain() {
    if (ended_) return;
    Lowest().async_read_some(asio::buffer(drain_),
                             [self = this->shared_from_this()](ErrorCode ec, std::size_t bytes) {
                               self->drained_ += bytes;
                               // 64 full reads of 16 KiB make exactly 1 MiB, which does not stop
                               // the drain yet; the next byte does.
                               if (ec || self->drained_ > kLingerBytes) return self->End();
                               self->Drain();
                             });
  }

  // On the loop thread only.
  void End() {
    {
      // Waits for a Send in progress. One that comes later finds ended_ set and leaves the closed
      // stream alone.
      std::lock_guard lock(sending_);
      // Several handlers may report the same failure. Only the first call may go on, because
      // Forget erases at_, which is invalid from then on.
      if (ended_) return;
      ended_ = true;
      // Pending operations now complete with an error, and their handlers let go of the
      // connection.
      Lowest().close();
    }
    Disarm();
    server_.Forget(at_, peer_);
  }

  HttpServer::Impl& server_;
  Stream stream_;
  asio::steady_timer timer_;
  Waiting waiting_ = Waiting::Nothing;
  bool timedOut_ = false;
  std::string peer_;
  std::list<std::weak_ptr<ConnectionBase>>::iterator at_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  std::optional<http::response_serializer<http::string_body>> serializer_;
  std::array<char, 16 * 1024> drain_{};
  std::size_t drained_ = 0;
  bool keepAlive_ = false;
  bool idle_ = false;
  bool ended_ = false;
  // While a handler thread sends a reply, the loop thread may be closing the connection (at a
  // stop): the two take turns.
  std::mutex sending_;
};

// A refusal written at the door, before any connection exists; best effort, never waited for.
void RefuseAtDoor(tcp::socket& socket, bool tls, const char* text) {
  ErrorCode ignored;
  // A TLS client has had no handshake and could not read plain text, so it just sees the socket
  // close.
  if (!tls) {
    const std::string body = text;
    const std::string reply =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: " + std::string(kTextType) +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
        body;
    // The loop thread must not block here: what does not fit the send buffer at once is dropped.
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(reply), ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
  }
  socket.close(ignored);
}

}  // namespace

void HttpServer::Impl::Accept() {
  acceptor.async_accept([this](ErrorCode ec, tcp::socket socket) {
    if (stopping) return;
    if (ec) {
      if (ec == asio::error::operation_aborted) return;
      // Trying again at once would likely fail the same way and keep the loop thread spinning.
      acceptRetry.expires_after(kAcceptRetry);
      acceptRetry.async_wait([this](ErrorCode wait) {
        if (!wait && !stopping) Accept();
      });
      return;
    }
    Admit(std::move(socket));
    Accept();
  });
}

void HttpServer::Impl::Admit(tcp::socket socket) {
  ErrorCode ec;
  // Fails when the client has already gone; returning then destroys the socket, which closes it.
  const tcp::endpoint remote = socket.remote_endpoint(ec);
  if (ec) return;
  std::string peer = remote.address().to_string();
  socket.set_option(tcp::no_delay(true), ec);
  // At a limit an idle connection gives way (the oldest first) before anyone is refused, so idle
  // connections held open cannot shut out a client with a request to make.
  if (Crowded(peer)) {
    auto idle = OldestIdle(&peer);
    if (!idle)
      return RefuseAtDoor(socket, tls != nullptr, "Too many connections from your address");
    // Close takes the connection off the list and the counts before it returns, so the check of
    // the total below already sees the freed place.
    idle->Close();
  }
  if (static_cast<int>(open.size()) >= limits.maxConnections) {
    auto idle = OldestIdle(nullptr);
    if (!idle) return RefuseAtDoor(socket, tls != nullptr, "Server busy: too many connections");
    idle->Close();
  }
  std::shared_ptr<ConnectionBase> connection;
  // The place is taken before the connection exists, because the connection must know it. List
  // iterators stay valid while other entries are erased.
  auto at = open.insert(open.end(), std::weak_ptr<ConnectionBase>());
  admitted.fetch_add(1, std::memory_order_release);
  if (tls) {
    using TlsStream = beast::ssl_stream<beast::tcp_stream>;
    auto c = std::make_shared<Connection<TlsStream>>(
        *this, TlsStream(beast::tcp_stream(std::move(socket)), *tls), peer);
    c->Place(at);
    connection = c;
  } else {
    auto c = std::make_shared<Connection<beast::tcp_stream>>(
        *this, beast::tcp_stream(std::move(socket)), peer);
    c->Place(at);
    connection = c;
  }
  *at = connection;
  // Counted before Run, so that a connection that fills up its address starts with the crowded
  // timeout in its own first idle wait.
  ++perAddress[peer];
  connection->Run();
  if (Crowded(peer)) {
    // Crowd only resets timers, so the list does not change during this loop. The new connection
    // is left out, as WaitForRequest picks its timeout.
    for (const auto& weak : open) {
      auto other = weak.lock();
      if (other && other != connection && other->Peer() == peer) other->Crowd();
    }
  }
}

HttpServer::HttpServer(HttpLimits limits, HttpHandler handler) : impl_(std::make_unique<Impl>()) {
  impl_->limits = limits;
  impl_->handler = std::move(handler);
}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Start(const std::string& address, int port, const std::filesystem::path& tlsCert,
                      const std::filesystem::path& tlsKey) {
  Impl& s = *impl_;
  if (s.started) throw std::runtime_error("server already started");
  if (tlsCert.empty() != tlsKey.empty()) {
    throw std::runtime_error("HTTPS needs both a certificate and a key file");
  }
  if (!tlsCert.empty()) {
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    try {
      context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                           asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                           asio::ssl::context::no_tlsv1_1);
      context->use_certificate_chain_file(tlsCert.string());
      context->use_private_key_file(tlsKey.string(), asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
      throw std::runtime_error("cannot load the TLS certificate or key");
    }
    s.tls = std::move(context);
  }
  const std::string where = address + ":" + std::to_string(port);
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(address),
                                 static_cast<unsigned short>(port));
    s.acceptor.open(endpoint.protocol());
    s.acceptor.set_option(asio::socket_base::reuse_address(true));
    s.acceptor.bind(endpoint);
    s.acceptor.listen(asio::socket_base::max_listen_connections);
  } catch (const boost::system::system_error& e) {
    ErrorCode ignored;
    // Leaves the acceptor closed, so that a later Start can open it again.
    s.acceptor.close(ignored);
    throw std::runtime_error("cannot bind " + where + ": " + e.code().message());
  }
  // Asked of the socket because port 0 lets the system choose a free port.
  const int bound = s.acceptor.local_endpoint().port();
  // A pool without threads would leave requests unanswered, so there is at least one.
  s.workers = std::make_unique<asio::thread_pool>(std::max(1, s.limits.handlerThreads));
  // Queued before the loop starts, since run returns at once when it has no work.
  s.Accept();
  s.loop = std::thread([&s] { s.io.run(); });
  s.started = true;
  return bound;
}

long HttpServer::AdmittedConnections() const {
  return impl_ ? impl_->admitted.load(std::memory_order_acquire) : 0;
}

// Closes the connections on the loop thread, lets running handlers finish, then ends the loop. A
// second call, such as the destructor's after an explicit Stop, returns at once.
void HttpServer::Stop() {
  Impl& s = *impl_;
  if (!s.started) return;
  s.started = false;
  std::promise<void> closed;
  // The list may be touched on the loop thread only, so the closing is posted there. The wait
  // below keeps the promise, a local, in place until it is set.
  asio::post(s.io, [&s, &closed] {
    s.stopping = true;
    ErrorCode ignored;
    s.acceptor.close(ignored);
    s.acceptRetry.cancel();
    const auto open = s.open;  // closing removes them from the list
    for (const auto& weak : open) {
      if (auto connection = weak.lock()) connection->Close();
    }
    closed.set_value();
  });
  closed.get_future().wait();
  // Requests being answered finish (their replies find their connections closed).
  s.workers->join();
  s.io.stop();
  s.loop.join();
}

}  // namespace skirmish::server
