// Fetches a text over HTTPS without blocking the event loop.
#pragma once

#include <functional>
#include <string>

namespace kv::platform {

struct FetchResult {
  bool ok = false;
  std::string text;   // plain text (UTF-8), cut at maxBytes
  std::string error;  // why it failed
};

// Starts the fetch and returns at once; `done` runs on the event loop when
// the text has arrived, failed, or timed out. Only https addresses are
// fetched; the answer is cut at maxBytes.
void fetchText(const std::string& url, int timeoutMs, std::size_t maxBytes,
               std::function<void(const FetchResult&)> done);

}  // namespace kv::platform
