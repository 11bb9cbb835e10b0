// Ownership and free notification at sizes far beyond a real form's few hundred components,
// to show how each grows with N: creating N components under one owner and destroying them.
// The same N in a non-owning list is BM_ComponentList_DestroyListed, run at these sizes too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "vcl/component.h"

namespace {

using vcl::TComponent;

void OwnershipSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);
}

void CountComponents(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// The same N components created and destroyed with no owner and no list: the cost of the
// memory itself, which grows by more than N once the components no longer fit the caches.
void BM_Ownership_UnownedReference(benchmark::State& state) {
    std::vector<std::unique_ptr<TComponent>> components(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& component : components) component = std::make_unique<TComponent>(nullptr);
        for (auto& component : components) component.reset();
    }
    CountComponents(state);
}
BENCHMARK(BM_Ownership_UnownedReference)->Apply(OwnershipSizes);

// N components under one owner, then the owner destroyed: it destroys them last first, and
// each removal is heard by the owner and by every component still owned.
void BM_Ownership_CreateAndDestroyOwner(benchmark::State& state) {
    for (auto _ : state) {
        auto* owner = new TComponent(nullptr);
        for (std::int64_t i = 0; i < state.range(0); ++i) new TComponent(owner);
        delete owner;
    }
    CountComponents(state);
}
BENCHMARK(BM_Ownership_CreateAndDestroyOwner)->Apply(OwnershipSizes);

// The same components destroyed one by one, first created first: each leaves the front of
// its owner's list, which keeps the creation order of the rest.
void BM_Ownership_DestroyEachInCreationOrder(benchmark::State& state) {
    std::vector<TComponent*> owned(static_cast<std::size_t>(state.range(0)));
    TComponent owner(nullptr);
    for (auto _ : state) {
        for (TComponent*& component : owned) component = new TComponent(&owner);
        for (TComponent* component : owned) delete component;
    }
    CountComponents(state);
}
BENCHMARK(BM_Ownership_DestroyEachInCreationOrder)->Apply(OwnershipSizes);

}  // namespace
