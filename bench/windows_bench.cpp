// Start-up and window openings, stage by stage, in-process on the offscreen
// platform: what the program does before its first window shows and when a
// window first opens. The one-time stages (the font configuration and the
// first design font, the first picture) run once, first, in a fresh process;
// the rest repeat. Pair them with startup/compare.sh, which times the whole
// program on a real X server.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/form1.h"
#include "app/look/fonts.h"
#include "app/look/pictures.h"
#include "app/shell/classic_look.h"
#include "app/window_set.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/test_win.h"

namespace {

using namespace velarin;

// The first design font: fontconfig reads its configuration, the bitmap
// face is checked and its first strike registered and loaded.
void BM_Startup_FirstDesignFont(benchmark::State &state)
{
    for (auto _ : state) {
        loadDesignFonts();
        benchmark::DoNotOptimize(QFontMetrics(windowFont()).height());
    }
}
BENCHMARK(BM_Startup_FirstDesignFont)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Startup_FirstPicture(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadPicture(QStringLiteral(":/art/main.bmp")));
}
BENCHMARK(BM_Startup_FirstPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

// Constructing the main window: its controls, shapes and pictures.
void BM_Startup_ConstructMainWindow(benchmark::State &state)
{
    for (auto _ : state)
        std::make_unique<TForm1>();
}
BENCHMARK(BM_Startup_ConstructMainWindow)->Unit(benchmark::kMillisecond);

// The whole start: the five windows created, the main one shown and painted.
void BM_Startup_WindowSetToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        createWindowSet();
        windows().Form1->show();
        benchmark::DoNotOptimize(windows().Form1->grab());
        destroyWindowSet();
    }
}
BENCHMARK(BM_Startup_WindowSetToFirstPaint)->Unit(benchmark::kMillisecond);

// A hidden window's first opening: its controls built, then shown and
// painted. Each round opens a new window, as the first opening of a run
// does (the fonts and pictures it shares with earlier rounds are loaded).
template<typename Window>
void BM_Open(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        window->ensureDesign();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        benchmark::DoNotOptimize(window->grab());
    }
}
BENCHMARK(BM_Open<TTestWin>)->Name("BM_Open_TestWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<TLoveRes>)->Name("BM_Open_ResultsWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<TVelarinInfo>)->Name("BM_Open_SponsorWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<TAboutVelarin>)->Name("BM_Open_AboutWindow")->Unit(benchmark::kMillisecond);

// Building a hidden window's controls alone, the part of an opening that
// start-up no longer pays.
template<typename Window>
void BM_BuildControls(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        window->ensureDesign();
    }
}
BENCHMARK(BM_BuildControls<TTestWin>)->Name("BM_BuildControls_TestWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildControls<TLoveRes>)->Name("BM_BuildControls_ResultsWindow")->Unit(benchmark::kMillisecond);

// The offscreen platform keeps window masks but cannot apply them, and says
// so at every shaped window.
void quietAboutMasks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1StringView("window masks")))
        return;
    qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietAboutMasks);
    QApplication application(argc, argv);
    installClassicLook();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
