// The main of a benchmark whose pictures draw text: fonts need a GUI
// application, offscreen unless the caller chose a platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace kv::bench {

inline int RunBenchmarksWithGui(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kv::bench
