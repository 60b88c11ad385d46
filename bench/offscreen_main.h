// The main of the benchmarks that draw on the QImage picture surface: fonts
// and images need a QGuiApplication, which runs on the offscreen platform
// unless another one is asked for.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#define KORVANEL_OFFSCREEN_BENCHMARK_MAIN()                                                      \
  int main(int argc, char** argv) {                                                              \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QGuiApplication app(argc, argv);                                                             \
    benchmark::Initialize(&argc, argv);                                                          \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                            \
    benchmark::RunSpecifiedBenchmarks();                                                         \
    benchmark::Shutdown();                                                                       \
    return 0;                                                                                    \
  }
