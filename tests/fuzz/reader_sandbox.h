// The path a description takes at start-up, for the fuzz targets: the real reader into a
// sandbox root with the layer's real control classes and no display.
#pragma once

#include <memory>
#include <string_view>

#include "vcl/form_reader.h"
#include "vcl/form_stream.h"

namespace fuzz {

// A fresh root of the class a description names: a frame, a panel, the sandbox's own designed
// window (TSandboxForm, whose handlers FormCreate and ButtonClick a description may name), else
// a form.
std::unique_ptr<vcl::TComponent> SandboxRoot(std::string_view stored_class);

// Reads `tree` into a fresh root of the class it names (a frame, a panel, else a form), lays
// it out, does the same with the viewer's read into another root, and aborts unless the read either succeeded or raised one of the reader's own
// errors, and unless no component is left loading either way.
void ReadIntoSandbox(const vcl::FormObject& tree, vcl::TFormSource kind);

// The read alone, into `root`, with the same checks; true when it succeeded.
bool ReadInto(vcl::TComponent& root, const vcl::FormObject& tree, vcl::TFormSource kind,
              vcl::TReadOptions options = {});

// The viewer's read of `tree` into `root`, which never raises, with the same checks.
void ReadLenientlyInto(vcl::TComponent& root, const vcl::FormObject& tree, vcl::TFormSource kind);

// Ends the process with `what` on stderr: a finding.
[[noreturn]] void Fault(const char* what);

}  // namespace fuzz
