// The form stream as a sequence of events in stored order: an object's header, its properties
// one by one, its children, its end. Each reader produces the sequence and each writer consumes
// it, so that a conversion runs from reader to writer without holding the whole tree; the tree
// is one consumer (FormTreeBuilder) and one producer (WalkFormTree) among them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/form_stream.h"

namespace vcl::detail {

class FormObjectSink {
public:
    virtual ~FormObjectSink() = default;
    // The object's header: Flags, ChildPosition, ClassName, Name, SourcePosition; its
    // Properties and Children are empty and follow as events.
    virtual void BeginObject(const FormObject& header) = 0;
    // Properties come before the object's first child.
    virtual void Property(const FormProperty& property) = 0;
    virtual void EndObject() = 0;
};

// Builds the tree from the events.
class FormTreeBuilder final : public FormObjectSink {
public:
    void BeginObject(const FormObject& header) override {
        if (open_.empty()) {
            root_ = header;
            open_.push_back(&root_);
        } else {
            open_.push_back(&open_.back()->Children.emplace_back(header));
        }
    }
    void Property(const FormProperty& property) override { open_.back()->Properties.push_back(property); }
    void EndObject() override { open_.pop_back(); }

    FormObject TakeRoot() { return std::move(root_); }

private:
    FormObject root_;
    // The objects begun and not yet ended, outermost first. An open object's siblings vector
    // never grows while it is open, so the pointers stay valid.
    std::vector<FormObject*> open_;
};

// Produces the events of a tree.
inline void WalkFormTree(const FormObject& object, FormObjectSink& sink) {
    FormObject header;
    header.Flags = object.Flags;
    header.ChildPosition = object.ChildPosition;
    header.ClassName = object.ClassName;
    header.Name = object.Name;
    header.SourcePosition = object.SourcePosition;
    sink.BeginObject(header);
    for (const FormProperty& property : object.Properties) sink.Property(property);
    for (const FormObject& child : object.Children) WalkFormTree(child, sink);
    sink.EndObject();
}

// The event-driven forms of the readers and writers behind the tree functions of form_stream.h.
// A writer takes the producer of its events: a reader, or a walk over a tree. `expected_size`
// sizes the output buffer up front; a generous guess costs nothing, since memory that is
// reserved but never written is never touched.
using FormEventProducer = std::function<void(FormObjectSink&)>;

void ReadBinaryForm(std::span<const std::uint8_t> bytes, std::string_view source, TCodePage* eight_bit_strings,
                    FormObjectSink& sink, const TStreamPlace& place = {});
void ParseTextForm(std::string_view text, std::string_view file, FormObjectSink& sink);
std::vector<std::uint8_t> WriteBinaryForm(const FormEventProducer& produce, std::size_t expected_size = 0);
std::string WriteTextForm(const FormEventProducer& produce, std::size_t expected_size = 0);

}  // namespace vcl::detail
