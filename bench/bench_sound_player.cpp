// What a sound player costs a program's start. The first media player of a
// process starts the media backend (GStreamer, its plugin registry, the
// sound-device monitor); later ones are cheaper. QtSoundPlayer makes its
// media objects at the first play, so building the platform pays neither.

#include "platform/qt/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void makeMediaPlayer()
{
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    benchmark::DoNotOptimize(&player);
}

// Registered first and run once: the backend's one-off start in this process.
void firstMediaPlayerOfTheProcess(benchmark::State& state)
{
    for (auto _ : state)
        makeMediaPlayer();
}
BENCHMARK(firstMediaPlayerOfTheProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void laterMediaPlayer(benchmark::State& state)
{
    for (auto _ : state)
        makeMediaPlayer();
}
BENCHMARK(laterMediaPlayer)->Unit(benchmark::kMillisecond);

// What the platform pays at start for each of its two players.
void soundPlayerUntilFirstPlay(benchmark::State& state)
{
    for (auto _ : state) {
        auto player = std::make_unique<QtSoundPlayer>();
        benchmark::DoNotOptimize(player.get());
    }
}
BENCHMARK(soundPlayerUntilFirstPlay);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
