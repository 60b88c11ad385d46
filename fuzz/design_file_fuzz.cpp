// Fuzz target: the design file reader. Any bytes must give a read result
// without a crash, a leak, undefined behaviour or a hang; a design that was
// read must save and read back to the same file text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kv::DesignReadResult r = kv::ReadDesignText(bytes);

  // The wizard accepts a subset of the versions, never more.
  const kv::DesignReadResult wizard = kv::ReadDesignText(bytes, kv::DesignVersions::Wizard);
  if (wizard.ok && !r.ok) {
    std::fprintf(stderr, "the wizard's read-back accepted a file that Open refuses\n");
    std::abort();
  }
  if (!r.ok) return 0;

  const std::string saved = kv::WriteDesignText(r.design);
  const kv::DesignReadResult again = kv::ReadDesignText(saved);
  if (!again.ok) {
    std::fprintf(stderr, "a saved design does not read back: %s\n", again.problem.c_str());
    std::abort();
  }
  if (kv::WriteDesignText(again.design) != saved) {
    std::fprintf(stderr, "a saved design reads back to another design\n");
    std::abort();
  }
  return 0;
}
