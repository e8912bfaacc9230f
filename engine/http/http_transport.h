// Moves web requests over some medium. Driven from the frame loop: Begin never blocks and
// requests finish only inside Pump, on the game thread.
#pragma once

#include <memory>

#include "engine/http/web_request.h"

namespace engine {

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Begin(std::shared_ptr<WebRequest> request) = 0;
  // Advances every transfer without waiting and finishes those that are over.
  virtual void Pump() = 0;
  // Drops a transfer still in flight; the request finishes at once as a network error
  // "cancelled". A request that is already done is left alone.
  virtual void Cancel(const std::shared_ptr<WebRequest>& request) {
    if (request) request->Fail("cancelled");
  }
};

}  // namespace engine
