#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The main() of a benchmark program that needs widgets: an application object on the
// offscreen platform unless another is asked for, then every registered benchmark.
#define NIMBORA_WIDGET_BENCHMARK_MAIN()                                                                               \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
