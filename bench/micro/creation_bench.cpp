// Creating a window with N buttons in one panel, as a description gives them, on the Qt
// binding (offscreen unless QT_QPA_PLATFORM says otherwise): read, shown (every peer made and
// stacked), destroyed. N = 1 is the cost of a form with one button, the floor the others stand on.
// The second benchmark also delivers what Qt posted meanwhile (updates, layout requests), as the
// event loop does before anyone can close the window; without it, every widget goes with an
// event still waiting, and Qt searches its whole queue for each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <memory>
#include <string>

#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"
#include "vcl/platform.h"
#include "vcl/qt_platform.h"
#include "vcl/qt_viewer.h"

namespace {

std::string Description(int buttons) {
    std::string text = "object Viewed: TForm\n  Width = 800\n  Height = 600\n"
                       "  object Holder: TPanel\n    Align = alClient\n";
    for (int i = 0; i < buttons; ++i) {
        const std::string index = std::to_string(i);
        text += "    object Button" + index + ": TButton\n      Left = " + std::to_string(i % 700) +
                "\n      Top = " + std::to_string((i / 700) * 2) + "\n      Width = 75\n      Height = 25\n" +
                "      Caption = 'Button" + index + "'\n      TabOrder = " + std::to_string(i) + "\n    end\n";
    }
    return text + "  end\nend\n";
}

enum class TPostedEvents { Waiting, Delivered };

void CreateWindowWithButtons(benchmark::State& state, TPostedEvents posted) {
    const int buttons = static_cast<int>(state.range(0));
    const vcl::FormObject tree = vcl::ParseTextForm(Description(buttons), "buttons.dfm");
    const vcl::TDescriptionLayer layer{&tree, vcl::TFormSource::Text, "buttons.dfm"};
    for (auto _ : state) {
        auto form = std::make_unique<vcl::TForm>(nullptr, 0);
        vcl::ReadLeniently(*form, {&layer, 1});
        form->Show();
        if (posted == TPostedEvents::Delivered) QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(form.get());
        form.reset();
    }
    state.SetComplexityN(buttons);
    state.counters["per_button_us"] = benchmark::Counter(
        static_cast<double>(buttons), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
void BM_CreateWindowWithButtons(benchmark::State& state) { CreateWindowWithButtons(state, TPostedEvents::Waiting); }
void BM_CreateWindowWithButtonsAndDeliverPostedEvents(benchmark::State& state) {
    CreateWindowWithButtons(state, TPostedEvents::Delivered);
}
BENCHMARK(BM_CreateWindowWithButtons)
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_CreateWindowWithButtonsAndDeliverPostedEvents)
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) vcl::UseOffscreenDisplay();
    const std::unique_ptr<vcl::TPlatform> platform = vcl::CreatePlatform("framehost_creation_bench");
    const vcl::TScopedPeerFactory peers(&platform->Peers());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
