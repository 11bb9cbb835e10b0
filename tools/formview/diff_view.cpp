/*
 * Compares two revisions of a form and shows the result. RunDiff loads each file's description
 * chain, merges it into one tree with AppliedTree, and hands both trees to CompareForms. With
 * --report the changes are printed. Otherwise both chains become views placed side by side.
 * MarksOf turns the change list into one mark per component name for each side, and Mark finds
 * each named control and draws that mark over its bounds in form coordinates. The views then end
 * either as a PNG rendered off screen, or as two windows that run until DiffWindows sees one
 * close.
 */
#include "diff_view.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "form_diff.h"
#include "form_files.h"
#include "output_file.h"
#include "vcl/application.h"
#include "vcl/exception.h"
#include "vcl/name_rules.h"
#include "vcl/qt_change_marks.h"
#include "vcl/qt_platform.h"
#include "vcl/qt_viewer.h"
#include "view.h"
#include "viewer_application.h"

namespace formview {

namespace {

enum DiffStatus { Same = 0, Differ = 1, Trouble = 2 };

// Loads one side with no extra ancestor files, so ancestors come only from the unit source or the
// folder search. A missing ancestor is only a warning: the chain still returns and is compared
// with the layers it has. Either error type is printed and becomes nullopt, which RunDiff turns
// into Trouble.
std::optional<DescriptionChain> Load(const std::string& file, vcl::TCodePage* code_page) {
    try {
        DescriptionChain chain = LoadChain(file, {}, code_page);
        if (!chain.MissingAncestor.empty())
            std::cerr << "formview: " << chain.Layers.back().File << ": " << chain.MissingAncestor
                      << "; compared alone\n";
        return chain;
    } catch (const vcl::Exception& error) {
        std::cerr << error.Message() << '\n';
    } catch (const form_input::FileError& error) {
        std::cerr << "formview: " << error.what() << '\n';
    }
    return std::nullopt;
}

// The most telling mark wins where a component has several changes.
int Weight(vcl::TChangeMark kind) {
    switch (kind) {
    case vcl::TChangeMark::Added:
    case vcl::TChangeMark::Removed: return 3;
    case vcl::TChangeMark::MovedOrResized: return 2;
    case vcl::TChangeMark::PropertiesChanged: return 1;
    }
    // Reached only for a value outside the four enumerators; weight 0 loses to any real mark.
    return 0;
}

struct SideMarks {
    std::map<std::string, vcl::TChangeMark> Old;  // by the changes' component names
    std::map<std::string, vcl::TChangeMark> New;
};

// Folds the change list into one mark per component name on each side. Added exists only on the
// new side and Removed only on the old, while parent, class and property changes mark both. Where
// a name gathers several marks, the heavier stays and a tie keeps the first: a Hint change (1) and
// then a Left change (2) on Button1 end as MovedOrResized.
SideMarks MarksOf(const std::vector<ComponentChange>& changes) {
    SideMarks marks;
    const auto mark = [](std::map<std::string, vcl::TChangeMark>& side, const std::string& name, vcl::TChangeMark kind) {
        auto [held, inserted] = side.try_emplace(name, kind);
        if (!inserted && Weight(kind) > Weight(held->second)) held->second = kind;
    };
    for (const ComponentChange& change : changes) {
        switch (change.Kind) {
        case ComponentChange::TKind::Added: mark(marks.New, change.Component, vcl::TChangeMark::Added); break;
        case ComponentChange::TKind::Removed: mark(marks.Old, change.Component, vcl::TChangeMark::Removed); break;
        case ComponentChange::TKind::Parent:
            mark(marks.Old, change.Component, vcl::TChangeMark::MovedOrResized);
            mark(marks.New, change.Component, vcl::TChangeMark::MovedOrResized);
            break;
        case ComponentChange::TKind::Class:
        case ComponentChange::TKind::Property: {
            // Only a Property change can count as a bounds change; a Class change is always
            // PropertiesChanged.
            const vcl::TChangeMark kind = change.Kind == ComponentChange::TKind::Property && IsBoundsProperty(change.Property)
                                              ? vcl::TChangeMark::MovedOrResized
                                              : vcl::TChangeMark::PropertiesChanged;
            mark(marks.Old, change.Component, kind);
            mark(marks.New, change.Component, kind);
            break;
        }
        }
    }
    return marks;
}

// The control a change's name (NAME, or FRAME.NAME inside an inline frame) stands for in `view`.
const vcl::TControl* ControlNamed(const View& view, RootKind kind, const std::string& name) {
    const vcl::TComponent* owner = view.Form.get();
    // A frame is shown inside a host form, so names resolve from the form's first component, the
    // frame root, not from the form.
    if (kind == RootKind::Frame) owner = owner->Components(0);  // the frame's root, shown inside a form
    if (vcl::SameTextAscii(owner->Name(), name)) return dynamic_cast<const vcl::TControl*>(owner);
    const vcl::TComponent* found = nullptr;
    // Walks a dotted name one segment at a time: for "Frame1.Button1" it finds Frame1 in the
    // owner, then Button1 among Frame1's components. A segment not found leaves owner null, which
    // ends the loop with found null.
    for (std::size_t start = 0; owner;) {
        const std::size_t dot = name.find('.', start);
        found = owner->FindComponent(std::string_view(name).substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) break;
        owner = found;
        start = dot + 1;
    }
    // A component that is no control casts to null and gets no mark.
    return dynamic_cast<const vcl::TControl*>(found);
}

void Mark(const View& view, const DescriptionChain& chain, const std::map<std::string, vcl::TChangeMark>& marks) {
    for (const auto& [name, kind] : marks) {
        const vcl::TControl* control = ControlNamed(view, KindOfRoot(chain), name);
        if (!control) continue;  // left out, as a component without bounds is
        // The form itself is marked over its whole client area.
        if (control == view.Form.get()) {
            vcl::MarkChange(*view.Form, 0, 0, view.Form->ClientWidth(), view.Form->ClientHeight(), kind);
            continue;
        }
        // A child's place is its parent's client coordinates: summed up to the form's.
        long long left = control->Left();
        long long top = control->Top();
        for (const vcl::TControl* parent = control->Parent(); parent && parent != view.Form.get();
             parent = parent->Parent()) {
            left += parent->Left();
            top += parent->Top();
        }
        // The summed offsets are kept between -LargestPicture and twice LargestPicture before
        // narrowing to int.
        const auto fit = [](long long value) {
            return static_cast<int>(std::clamp<long long>(value, -vcl::LargestPicture, 2LL * vcl::LargestPicture));
        };
        vcl::MarkChange(*view.Form, fit(left), fit(top), control->Width(), control->Height(), kind);
    }
}

// Closing either window ends the comparison.
class DiffWindows final : public vcl::TApplicationHooks {
public:
    DiffWindows(vcl::TApplication& application, const View& old_view, const View& new_view)
        : application_(application), old_view_(old_view), new_view_(new_view), installed_hooks_(this) {}
    void HandleException(vcl::TObject* sender) override { application_.HandleException(sender); }
    void FormClosed(vcl::TCustomForm& form) override {
        if (&form == old_view_.Form.get() || &form == new_view_.Form.get()) application_.Terminate();
    }

private:
    vcl::TApplication& application_;
    const View& old_view_;
    const View& new_view_;
    // The hooks stay installed only while this object lives, which RunDiff keeps across the
    // message loop.
    vcl::TScopedApplicationHooks installed_hooks_;
};

// A missing-ancestor note takes the place of the applied ancestors, which otherwise show as "file
// (over ...)".
std::string TitleOf(const std::string& file, const DescriptionChain& chain) {
    const std::string ancestors = AppliedAncestors(chain);
    if (!chain.MissingAncestor.empty()) return file + " (" + chain.MissingAncestor + ")";
    return ancestors.empty() ? file : file + " (over " + ancestors + ")";
}

}  // namespace

// Both sides load before either failure is judged, so errors in both files get printed.
int RunDiff(const DiffInput& input, const char* program_path) {
    const std::optional<DescriptionChain> old_chain = Load(input.Old, input.CodePage);
    const std::optional<DescriptionChain> new_chain = Load(input.New, input.CodePage);
    if (!old_chain || !new_chain) return Trouble;
    const std::vector<ComponentChange> changes = CompareForms(AppliedTree(*old_chain), AppliedTree(*new_chain));
    if (input.Report)
        for (const ComponentChange& change : changes) std::cout << DescribeChange(change) << '\n';
    const int status = changes.empty() ? Same : Differ;
    // Report alone stops here, with no view made; Png, with or without Report, goes on to render.
    if (input.Report && !input.Png) return status;

    if (input.Png) vcl::UseOffscreenDisplay();
    ViewerApplication viewer(program_path);
    try {
        const View old_view = MakeView(*old_chain);
        const View new_view = MakeView(*new_chain);
        old_view.Form->SetCaption("- " + TitleOf(form_input::DisplayName(input.Old), *old_chain));
        new_view.Form->SetCaption("+ " + TitleOf(form_input::DisplayName(input.New), *new_chain));
        // The new revision to the right of the old, as a side-by-side diff shows them.
        new_view.Form->SetLeft(old_view.Form->Left() + old_view.Form->Width() + vcl::SideBySideGap);
        new_view.Form->SetTop(old_view.Form->Top());
        old_view.Form->Show();
        new_view.Form->Show();
        const SideMarks marks = MarksOf(changes);
        Mark(old_view, *old_chain, marks.Old);
        Mark(new_view, *new_chain, marks.New);
        if (input.Png) {
            // A failed write raises OutputFileError, caught below as Trouble.
            tools::ReplaceIfChanged(*input.Png, vcl::RenderSideBySideToPng(*old_view.Form, *new_view.Form));
            return status;
        }
        const DiffWindows windows(viewer.Application(), old_view, new_view);
        viewer.Platform().RunMessageLoop();
        return status;
    } catch (const tools::OutputFileError& error) {
        std::cerr << "formview: " << error.what() << '\n';
    } catch (const vcl::Exception& error) {
        std::cerr << "formview: " << error.Message() << '\n';
    }
    // Reached only after a caught error.
    return Trouble;
}

}  // namespace formview
