// The wizard's finish: the generator of the chosen deck style writes the
// design file, which is then read back as the open design.
//
// The finish lets no window events run while it works (the wizard's buttons
// stay dark until it returns), writes only to the user's designs folder,
// replaces an existing file only after the caller confirmed it, and touches
// the open design only when a new one was read back.
#pragma once

#include <functional>
#include <string>

#include "core/app/workspace.h"
#include "core/model/whole_file.h"
#include "core/wizard/wizard_state.h"

namespace kv {

// Writes the design of the point set to `path`; says why when the file
// could not be written.
using WizardGenerator = FileWriteResult (*)(const WizardState& s, const std::string& path);

// The generator of a deck-style code; nullptr for a style that has none yet
// (the generators register here as they are built).
WizardGenerator FindWizardGenerator(int deckStyle);

inline constexpr const char* kNoGeneratorMessage = "This deck style cannot be built yet.";

// The question before an existing design file is replaced.
std::string ReplaceDesignQuestion(const std::string& path);
// The message when the design file cannot be written, with why (a write
// failure's number, see WriteFailureCause).
std::string DesignNotWrittenMessage(const std::string& path, int error);

enum class FinishOutcome {
  NoGenerator,     // nothing done
  Declined,        // the file exists and the user kept it
  NotWritten,      // the folder or the file could not be written (message shown)
  ReadBackFailed,  // written, but it could not be read back (message shown)
  WrittenOnly,     // the imported-hull style: written, the open design kept
  Opened,          // written, read back, shown and saved
};
// Whether the wizard closes after this outcome.
inline bool finishCloses(FinishOutcome o) {
  return o == FinishOutcome::WrittenOnly || o == FinishOutcome::Opened;
}

// The finish with the given generator. confirmReplace is asked only when a
// file already lies at the design path; without it an existing file is kept.
// The imported-hull style's file is opened like File > Open once
// confirmDiscard (the shell's question about saving the open design) agrees;
// when it declines, the file stays on disk and the open design stays.
FinishOutcome FinishWizard(Workspace& ws, WizardState& s, WizardGenerator generator,
                           const std::function<bool(const std::string& path)>& confirmReplace,
                           const std::function<bool()>& confirmDiscard = {});

}  // namespace kv
