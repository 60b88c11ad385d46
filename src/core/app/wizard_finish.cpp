#include "core/app/wizard_finish.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "core/app/design_commands.h"
#include "core/model/config_paths.h"
#include "core/model/design_file_reader.h"
#include "core/model/design_rule.h"
#include "core/wizard/wizard_generators.h"
#include "core/wizard/wizard_pages.h"

namespace kv {

namespace {

// The shell's port with the event pump taken out: while the finish runs, a
// second click on the wizard or a menu must not reach the program.
class NoEventsPort : public ShellPort {
 public:
  explicit NoEventsPort(ShellPort& inner) : inner_(inner) {}
  void showMessage(const std::string& text, bool exclamation) override {
    inner_.showMessage(text, exclamation);
  }
  std::optional<std::string> askSavePath() override { return inner_.askSavePath(); }
  void setCaption(const std::string& caption) override { inner_.setCaption(caption); }
  void processEvents() override {}
  void startRecomputeTimer() override { inner_.startRecomputeTimer(); }
  void showStationStepper() override { inner_.showStationStepper(); }
  void closeDataPanel() override { inner_.closeDataPanel(); }

 private:
  ShellPort& inner_;
};

// Puts the shell's own port back however the finish ends.
class PortSwap {
 public:
  explicit PortSwap(Workspace& ws) : ws_(ws), inner_(ws.port()) {
    if (inner_) {
      quiet_ = std::make_unique<NoEventsPort>(*inner_);
      ws_.setPort(quiet_.get());
    }
  }
  ~PortSwap() { ws_.setPort(inner_); }
  PortSwap(const PortSwap&) = delete;
  PortSwap& operator=(const PortSwap&) = delete;

 private:
  Workspace& ws_;
  ShellPort* inner_;
  std::unique_ptr<NoEventsPort> quiet_;
};

void say(Workspace& ws, const std::string& text) {
  if (ws.port()) ws.port()->showMessage(text, true);
}

// Why the generator's design could not be written, or could not be opened
// again once written: the design is built, its file text read back as Open
// reads it, and the read-back's passes run on a workspace of its own; the
// result must be a sound design (design_rule.h). Empty when it can.
std::string GeneratedDesignProblem(const Workspace& ws, const WizardState& s) {
  const GeneratorResult built = BuildWizardDesign(s);
  if (!built.design) return built.message;
  const bool imported = built.design->imported.has_value();
  DesignReadResult read = ReadDesignText(WriteGeneratedDesignText(*built.design),
                                         imported ? DesignVersions::All : DesignVersions::Wizard);
  if (!read.ok) return "The design would not open again: " + read.problem + ".";
  if (imported) return {};
  Workspace trial;
  trial.prefs = ws.prefs;
  trial.units = ws.units;
  trial.passInputs = ws.passInputs;
  trial.showButtocks = ws.showButtocks;
  TakeWizardDesign(trial, std::move(read.design), s.wizardDesignPath);
  const std::string problem = FindDesignProblem(trial.design);
  return problem.empty() ? problem : "The design would not open again: " + problem + ".";
}

}  // namespace

WizardGenerator FindWizardGenerator(int deckStyle) {
  return HasWizardGenerator(deckStyle) ? GenerateWizardDesign : nullptr;
}

std::string ReplaceDesignQuestion(const std::string& path) {
  return "The design file " + path + " already exists. Do you want to replace it?";
}

std::string DesignNotWrittenMessage(const std::string& path, int error) {
  return WriteFailedMessage("The design could not be written to ", path, error);
}

FinishOutcome FinishWizard(Workspace& ws, WizardState& s, WizardGenerator generator,
                           const std::function<bool(const std::string& path)>& confirmReplace,
                           const std::function<bool()>& confirmDiscard) {
  if (!generator) return FinishOutcome::NoGenerator;
  PortSwap swap(ws);
  // A deck whose seams could not all be placed is never written.
  if (!s.seamError.empty()) {
    say(ws, s.seamError);
    return FinishOutcome::NotWritten;
  }
  // Nor is a cockpit the boxes cannot give the chosen style: shown or
  // hidden, they are checked once more.
  if (std::string problem = CockpitProblem(s, ws.units.lengthUnitFactor); !problem.empty()) {
    say(ws, problem);
    return FinishOutcome::NotWritten;
  }

  const std::size_t n = static_cast<std::size_t>(std::max(s.hullPanelCount, 0)) + 1;
  for (auto* list : {&s.stationFwd, &s.stationAft, &s.stationWork1, &s.stationWork2, &s.stationWork3,
                     &s.stationWork4, &s.stationWork5, &s.stationWork6}) {
    list->assign(n, Point3D{});
  }
  s.beamStationFraction = s.sliderBeamAtLengthPercent / 100.0;

  const std::string& path = s.wizardDesignPath;
  const std::filesystem::path file(path);
  std::error_code ec;
  int refused = path.empty() ? kWriteNoName : 0;
  if (refused == 0 && !isUsableBoatName(file.filename().string())) refused = kWriteBadName;
  if (refused == 0) {
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    if (!std::filesystem::is_directory(file.parent_path(), ec)) refused = made ? made.value() : ENOTDIR;
  }
  if (refused != 0) {
    say(ws, DesignNotWrittenMessage(path, refused));
    return FinishOutcome::NotWritten;
  }
  // Our own generator's design is tried before any file is replaced: a
  // design that could not be opened again is never written.
  if (generator == GenerateWizardDesign) {
    if (const std::string why = GeneratedDesignProblem(ws, s); !why.empty()) {
      say(ws, DesignNotWrittenMessage(path, kWriteNotMade) + "\n" + why);
      return FinishOutcome::NotWritten;
    }
  }
  if (std::filesystem::exists(file, ec)) {
    if (std::filesystem::is_directory(file, ec)) {
      say(ws, DesignNotWrittenMessage(path, kWriteNotAFile));
      return FinishOutcome::NotWritten;
    }
    if (!confirmReplace || !confirmReplace(path)) return FinishOutcome::Declined;
  }
  if (const FileWriteResult written = generator(s, path); !written) {
    // Our own generator says why it made nothing to write (seams out of
    // order, a point that could not be computed) after the usual message.
    std::string text = DesignNotWrittenMessage(path, written.error);
    if (written.error == kWriteNotMade && generator == GenerateWizardDesign) {
      const GeneratorResult why = BuildWizardDesign(s);
      if (!why.design) text += "\n" + why.message;
    }
    say(ws, text);
    return FinishOutcome::NotWritten;
  }
  // The imported-hull style's file carries the imported hull, which the
  // read-back would drop: it opens like any design file, once the design it
  // was built on has been saved or given up.
  if (s.deckStyle == kImportedHullDeckStyle) {
    if (confirmDiscard && !confirmDiscard()) return FinishOutcome::WrittenOnly;
    return OpenDesign(ws, path) ? FinishOutcome::Opened : FinishOutcome::ReadBackFailed;
  }
  if (!OpenWizardFile(ws, path)) return FinishOutcome::ReadBackFailed;

  // A new design starts without flotation compartments.
  ws.design.bowCompartmentOn = 0;
  ws.design.sternCompartmentOn = 0;
  ws.makesections();
  ws.GetCalculations();
  ws.notify(Change::Design | Change::Sections | Change::Hydrostatics);
  return FinishOutcome::Opened;
}

}  // namespace kv
