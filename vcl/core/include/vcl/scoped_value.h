// What the layer holds for the length of an operation (a flag, a count of walks) is held by
// one of these, so that it is given back however the operation ends, an exception included.
#pragma once

#include <utility>

namespace vcl {

// Sets `variable` to `value` and puts the value it had back when it goes.
template <typename Value>
class TScopedValue {
public:
    TScopedValue(Value& variable, Value value) noexcept : variable_(variable), saved_(std::exchange(variable, value)) {}
    ~TScopedValue() { variable_ = saved_; }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    Value& variable_;
    Value saved_;
};

// Counts one more for as long as it lives: nested operations of the same kind.
class TScopedCount {
public:
    explicit TScopedCount(int& count) noexcept : count_(count) { ++count_; }
    ~TScopedCount() { --count_; }
    TScopedCount(const TScopedCount&) = delete;
    TScopedCount& operator=(const TScopedCount&) = delete;

private:
    int& count_;
};

}  // namespace vcl
