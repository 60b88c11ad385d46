// The main of the benchmarks that paint into images: a QGuiApplication on
// Qt's offscreen platform (unless another is asked for), then the benchmarks.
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
