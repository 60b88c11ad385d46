// Fetches a text over HTTPS without blocking the event loop.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kv::platform {

struct FetchResult {
  bool ok = false;
  std::string text;   // plain text (UTF-8), cut at maxBytes
  std::string error;  // why it failed
};

// Starts the fetch and returns at once; `done` runs on the event loop when
// the text has arrived, failed, or timed out, and never inside fetchText
// itself. Only https addresses are fetched (anything else fails with an
// error); the answer is cut at maxBytes; redirects never lead to a less safe
// address.
void fetchText(const std::string& url, int timeoutMs, std::size_t maxBytes,
               std::function<void(const FetchResult&)> done);

// Every answer is shown as plain text: UTF-8 decoded (bad bytes become
// U+FFFD), line ends made "\n", other control characters dropped.
std::string plainTextFromBytes(const std::string& bytes);

// The first maxBytes bytes of an answer, less a UTF-8 sequence that the cut
// left incomplete.
std::string cutAtBytes(const std::string& bytes, std::size_t maxBytes);

}  // namespace kv::platform
