/*
 * Reads a form description into sandbox roots and checks that the reader fails only in its own
 * ways. The root's class comes from the name the description stores, with a plain form as the
 * fallback. ReadIntoSandbox makes a strict read into one root and a lenient read into a second
 * root, and lays out each one afterwards. Each read is followed by a recursive check that no
 * component is still flagged loading or reading. Any other exception, or a flag left set, calls
 * Fault, which prints the reason and aborts.
 */
#include "reader_sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "vcl/exception.h"
#include "vcl/forms.h"
#include "vcl/lenient_reading.h"
#include "vcl/extctrls.h"
#include "vcl/name_rules.h"
#include "vcl/standard_classes.h"
#include "vcl/class_table_builders.h"

namespace fuzz {

void Fault(const char* what) {
    std::fprintf(stderr, "form reader fuzz: %s\n", what);
    std::abort();
}

namespace {

void RequireNothingLoading(const vcl::TComponent& component) {
    // Recurses through every owned component, so a nested component left flagged by a read that
    // broke off partway is caught too.
    if (component.ComponentState() & (vcl::csLoading | vcl::csReading)) Fault("a component was left loading");
    for (int i = 0; i < component.ComponentCount(); ++i) RequireNothingLoading(*component.Components(i));
}

// What the program does next with a root it has read: sizes it and scrolls it.
void LayOut(vcl::TComponent& root) {
    auto* control = dynamic_cast<vcl::TScrollingWinControl*>(&root);
    if (!control) return;
    control->SetBounds(0, 0, 490, 297);
    // Scrolls far past any content, then brings each control back into view, so the extents the
    // read set get used; the last SetBounds shrinks the control to one pixel.
    control->ScrollTo(1 << 30, 1 << 30);
    for (int i = 0; i < control->ControlCount(); ++i) control->ScrollInView(control->Controls(i));
    control->SetBounds(-1, -1, 1, 1);
}

// A window of the program's own kind: a class whose handlers the description names, which
// the reader looks up and binds (and refuses when the class has no such handler).
class TSandboxForm final : public vcl::TForm {
    VCL_CLASS(TSandboxForm)

public:
    TSandboxForm() : vcl::TForm(nullptr, 0) {}
    void FormCreate(vcl::TObject*) {}
    void ButtonClick(vcl::TObject*) {}
};

constexpr vcl::TMethodInfo SandboxFormMethods[] = {
    vcl::PublishedMethod<&TSandboxForm::FormCreate>("FormCreate"),
    vcl::PublishedMethod<&TSandboxForm::ButtonClick>("ButtonClick"),
};

}  // namespace

// Methods is the table of handlers a description may name on this class.
constinit const vcl::TClassInfo TSandboxForm::ClassInfo{
    .Name = "TSandboxForm", .Parent = &vcl::TForm::ClassInfo, .Methods = SandboxFormMethods};

std::unique_ptr<vcl::TComponent> SandboxRoot(std::string_view stored_class) {
    if (vcl::SameTextAscii(stored_class, "TSandboxForm")) return std::make_unique<TSandboxForm>();
    if (vcl::SameTextAscii(stored_class, "TFrame")) return std::make_unique<vcl::TFrame>(nullptr);
    if (vcl::SameTextAscii(stored_class, "TPanel")) return std::make_unique<vcl::TPanel>(nullptr);
    // Any other name, including an empty one, gets a plain form.
    return std::make_unique<vcl::TForm>(nullptr, 0);
}

bool ReadInto(vcl::TComponent& root, const vcl::FormObject& tree, vcl::TFormSource kind, vcl::TReadOptions options) {
    bool read = false;
    try {
        vcl::TFormReader(tree, kind, "fuzz", vcl::StandardClasses(), options).ReadRoot(root);
        read = true;
    } catch (const vcl::EFilerError&) {
        // EReadError and EClassNotFound among them
    } catch (const vcl::EComponentError&) {
        // a name that is no identifier, or taken
    } catch (...) {
        Fault("the reader raised something other than its own errors");
    }
    // Runs after a success and after a caught error alike, so a failed read must still clear every
    // component's loading state.
    RequireNothingLoading(root);
    return read;
}

void ReadLenientlyInto(vcl::TComponent& root, const vcl::FormObject& tree, vcl::TFormSource kind) {
    const vcl::TDescriptionLayer layer{&tree, kind, "fuzz"};
    try {
        (void)vcl::ReadLeniently(root, {&layer, 1});
    } catch (...) {
        Fault("the lenient read raised");
    }
    RequireNothingLoading(root);
}

void ReadIntoSandbox(const vcl::FormObject& tree, vcl::TFormSource kind) {
    const std::unique_ptr<vcl::TComponent> root = SandboxRoot(tree.ClassName);
    ReadInto(*root, tree, kind);
    LayOut(*root);
    // A second, fresh root, so nothing the strict read left behind affects the lenient read.
    const std::unique_ptr<vcl::TComponent> viewed = SandboxRoot(tree.ClassName);
    ReadLenientlyInto(*viewed, tree, kind);
    LayOut(*viewed);
}

}  // namespace fuzz
