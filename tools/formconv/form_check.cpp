// Each file is read whole, parsed (text) or read (binary) into a tree, and then read by the
// layer's TFormReader into a stand-in root, collecting every problem instead of stopping at
// the first. The stand-in is a plain instance of a layer class, so nothing of a program runs.
#include "form_check.h"

#include <map>
#include <memory>
#include <optional>

#include "check_report.h"
#include "vcl/exception.h"
#include "vcl/form_reader.h"
#include "vcl/form_stream.h"
#include "vcl/forms.h"
#include "vcl/name_rules.h"
#include "vcl/standard_classes.h"

namespace formconv {

namespace {

enum class Base { Form, Frame };

using RootBases = std::map<std::string, Base, vcl::TextAsciiLess>;

struct StandIn {
    std::unique_ptr<vcl::TComponent> Root;
    bool Known;  // of the stored class or a descendant of it: its own class is checked
};

bool IsOrDescendsFrom(const vcl::TComponent& component, std::string_view class_name) {
    for (const vcl::TClassInfo* info = &component.ClassType(); info; info = info->Parent)
        if (vcl::SameTextAscii(info->Name, class_name)) return true;
    return false;
}

// A class that descriptions may create is made from its own entry in the registry, a form or
// frame class (or an ancestor of one) as that base; either is checked as its own class. Any
// other root is a program's own class, which is not linked here: the base that --root gives
// for it (a form unless it says a frame) stands in for it.
StandIn MakeRoot(const std::string& stored_class, const RootBases& bases) {
    if (const vcl::TClassInfo* info = vcl::StandardClasses().Find(stored_class); info && info->Create)
        return {std::unique_ptr<vcl::TComponent>(info->Create(nullptr)), true};
    const auto make = [](Base kind) -> std::unique_ptr<vcl::TComponent> {
        if (kind == Base::Frame) return std::make_unique<vcl::TFrame>(nullptr);
        return std::make_unique<vcl::TForm>(nullptr, 0);
    };
    for (const Base kind : {Base::Form, Base::Frame})
        if (std::unique_ptr<vcl::TComponent> root = make(kind); IsOrDescendsFrom(*root, stored_class))
            return {std::move(root), true};
    const auto base = bases.find(stored_class);
    return {make(base != bases.end() ? base->second : Base::Form), false};
}

int CheckFile(const std::string& file, const RootBases& bases, std::ostream& out) {
    const std::optional<LoadedDescription> description = LoadDescription(file, out);
    if (!description) return 1;
    ProblemPrinter printer(out, file, description->Kind);
    StandIn stand_in = MakeRoot(description->Tree.ClassName, bases);
    try {
        vcl::TFormReader(description->Tree, description->Kind, file, vcl::StandardClasses(),
                         {.Problems = &printer, .RootStandsIn = !stand_in.Known})
            .ReadRoot(*stand_in.Root);
    } catch (const vcl::Exception& error) {
        // What a class's own completion of loading raised.
        printer.ReportLocated(error.Message());
    }
    return printer.Count();
}

}  // namespace

int RunCheck(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& errors) {
    RootBases bases;
    std::vector<std::string> files;
    const auto usage = [&](std::string_view problem) {
        errors << "formconv: " << problem << '\n' << CheckUsage << '\n';
        return 2;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--root") {
            if (++i == arguments.size()) return usage("--root needs CLASS=BASE");
            const std::string_view mapping = arguments[i];
            const std::size_t equals = mapping.find('=');
            const std::string_view name = mapping.substr(0, equals);
            const std::string_view base = equals == std::string_view::npos ? "" : mapping.substr(equals + 1);
            if (!vcl::IsIdentifier(name) || !(vcl::SameTextAscii(base, "TForm") || vcl::SameTextAscii(base, "TFrame")))
                return usage("--root wants CLASS=TForm or CLASS=TFrame, not '" + std::string(mapping) + "'");
            bases[std::string(name)] = vcl::SameTextAscii(base, "TFrame") ? Base::Frame : Base::Form;
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return usage("unknown option '" + std::string(argument) + "'");
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) return usage("expected at least one FILE");
    int problems = 0;
    for (const std::string& file : files) problems += CheckFile(file, bases, out);
    return problems > 0 ? 1 : 0;
}

}  // namespace formconv
