// The main window on the control model alone: building it with its three frames from their
// descriptions, and switching frames with the selector buttons.
#include <benchmark/benchmark.h>

#include <iterator>

#include "uMainForm.h"

namespace {

// As the application creates it (constructor, then OnCreate) and as it goes at shutdown.
void BM_CreateAndDestroyMainForm(benchmark::State& state) {
    vcl::TComponent application(nullptr);
    for (auto _ : state) {
        auto* form = new TMainForm(&application);
        form->AfterConstruction();
        benchmark::DoNotOptimize(form);
        delete form;
    }
}
BENCHMARK(BM_CreateAndDestroyMainForm);

// One iteration is three switches: to Frame2, to Frame3, back to Frame1.
void BM_SwitchFrames(benchmark::State& state) {
    vcl::TComponent application(nullptr);
    MainForm = new TMainForm(&application);
    MainForm->AfterConstruction();
    vcl::TButton* const selectors[] = {MainForm->Button2, MainForm->Button3, MainForm->Button1};
    for (auto _ : state) {
        for (vcl::TButton* selector : selectors) selector->Click();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(selectors)));
    delete MainForm;
    MainForm = nullptr;
}
BENCHMARK(BM_SwitchFrames);

}  // namespace
