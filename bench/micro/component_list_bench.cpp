// TComponentList, which the frame host keeps its frames in. The sizes go far beyond the
// program's three entries to show how adding, clearing and the free notifications grow.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "vcl/component_list.h"

namespace {

using vcl::TComponent;
using vcl::TComponentList;

void ListSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(8)->Range(8, 4096)->Complexity();
}

// Add watches each entry; Clear, not owning, unwatches each and destroys nothing.
void BM_ComponentList_AddAndClear(benchmark::State& state) {
    TComponent owner(nullptr);
    for (std::int64_t i = 0; i < state.range(0); ++i) new TComponent(&owner);
    TComponentList list;
    list.SetOwnsObjects(false);
    for (auto _ : state) {
        for (int i = 0; i < owner.ComponentCount(); ++i) list.Add(owner.Components(i));
        list.Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComponentList_AddAndClear)->Apply(ListSizes);

// Components destroyed elsewhere while listed, first entry first: each one's free
// notification takes it out of the list. Compare with the unlisted reference below.
void BM_ComponentList_DestroyListed(benchmark::State& state) {
    std::vector<std::unique_ptr<TComponent>> components(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TComponentList list;
        list.SetOwnsObjects(false);
        for (auto& component : components) list.Add((component = std::make_unique<TComponent>(nullptr)).get());
        for (auto& component : components) component.reset();
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComponentList_DestroyListed)->Apply(ListSizes);
// The ownership benchmarks' sizes, to set a non-owning list beside an owner (bench/README.md).
BENCHMARK(BM_ComponentList_DestroyListed)->Arg(100)->Arg(1000)->Arg(10000);

// The same components created and destroyed without a list: what the list adds is the rest.
void BM_ComponentList_DestroyUnlistedReference(benchmark::State& state) {
    std::vector<std::unique_ptr<TComponent>> components(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& component : components) component = std::make_unique<TComponent>(nullptr);
        for (auto& component : components) component.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComponentList_DestroyUnlistedReference)->Apply(ListSizes);

}  // namespace
