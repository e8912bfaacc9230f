#include "profile/server_address.h"

#ifndef SKIRMISH_SERVER_URL
#define SKIRMISH_SERVER_URL ""
#endif

namespace skirmish::profile {
namespace {

std::string WithSlash(std::string address) {
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

std::string& BaseAddress() {
  static std::string address = WithSlash(SKIRMISH_SERVER_URL);
  return address;
}

}  // namespace

void SetServerBaseAddress(std::string address) { BaseAddress() = WithSlash(std::move(address)); }

const std::string& ServerBaseAddress() { return BaseAddress(); }

std::string ServerUrl(std::string_view path) { return BaseAddress() + std::string(path); }

}  // namespace skirmish::profile
