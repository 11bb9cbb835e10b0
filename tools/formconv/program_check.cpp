/*
 * Checks a program's designed classes against description files named on the command line.
 * CheckProgramForms parses NAME=FILE pairs into a map keyed by the upper-cased name, installs a
 * FileDescriptions object as the description source for the length of the call, and constructs
 * each class whose description has not been read yet. Construction calls back into
 * ReadDescription, which loads the mapped file, reads it into the component and adds the printed
 * problems to a shared count. A class whose construction raises a library exception adds one more.
 * That count alone decides the exit status.
 */
#include "program_check.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "check_report.h"
#include "vcl/exception.h"
#include "vcl/forms.h"
#include "vcl/read_description.h"
#include "vcl/name_rules.h"
#include "vcl/standard_classes.h"

namespace formconv {

namespace {

// Serves each class's description from its file, and reports instead of raising, so that one
// run shows every problem of every file.
class FileDescriptions final : public vcl::TDescriptionSource {
public:
    FileDescriptions(std::map<std::string, std::string> files, std::ostream& out)
        : files_(std::move(files)), out_(out) {}

    // Called by the library while a component is constructed. The name is upper-cased here as in
    // the argument map, so TMainForm matches TMAINFORM. The class is recorded as read before the
    // lookup, so the main loop skips it later even when no file was given; that case raises the
    // resource-not-found error instead, which the constructing call in CheckProgramForms catches
    // and counts.
    void ReadDescription(vcl::TComponent& root, const vcl::TClassInfo& info) override {
        const std::string name = vcl::AsciiUpperCase(info.Name);
        read_.insert(name);
        const auto file = files_.find(name);
        if (file == files_.end()) throw vcl::EResNotFound(vcl::Format(vcl::SResNotFound, {info.Name}));
        const std::optional<LoadedDescription> description = LoadDescription(file->second, out_);
        // LoadDescription is given out_; a load that fails counts as one problem and leaves root
        // without its description.
        if (!description) {
            ++problems_;
            return;
        }
        ProblemPrinter printer(out_, file->second, description->Kind);
        vcl::TFormReader(description->Tree, description->Kind, file->second, vcl::StandardClasses(),
                         {.Problems = &printer})
            .ReadRoot(root);
        problems_ += printer.Count();
    }

    bool WasRead(std::string_view class_name) const { return read_.contains(vcl::AsciiUpperCase(class_name)); }
    void Problem() { ++problems_; }
    int Problems() const noexcept { return problems_; }

private:
    std::map<std::string, std::string> files_;
    std::ostream& out_;
    std::set<std::string> read_;
    int problems_ = 0;
};

}  // namespace

int CheckProgramForms(std::span<const vcl::TClassInfo* const> classes, const std::vector<std::string_view>& arguments,
                      std::ostream& out, std::ostream& errors) {
    std::map<std::string, std::string> files;
    for (const std::string_view argument : arguments) {
        const std::size_t equals = argument.find('=');
        // Rejects an argument without '=', one with an empty NAME ("=F") and one with an empty
        // FILE ("N=").
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == argument.size()) {
            errors << "expected NAME=FILE, not '" << argument << "'\n";
            return 2;
        }
        files[vcl::AsciiUpperCase(argument.substr(0, equals))] = std::string(argument.substr(equals + 1));
    }
    FileDescriptions descriptions(std::move(files), out);
    const vcl::TScopedDescriptionSource installed(&descriptions);
    for (const vcl::TClassInfo* info : classes) {
        // Skips classes already read, such as a frame read while an earlier form was constructed,
        // and classes without a Create function.
        if (descriptions.WasRead(info->Name) || !info->Create) continue;
        try {
            // Constructed with a null owner; unique_ptr destroys the instance at the end of the
            // try block, also when AfterConstruction throws.
            std::unique_ptr<vcl::TComponent> instance(info->Create(nullptr));
            instance->AfterConstruction();
        } catch (const vcl::Exception& error) {
            // Not a problem of one description's content (those are reported as they are read).
            out << info->Name << ": error: " << error.Message() << '\n';
            descriptions.Problem();
        }
    }
    // Usage errors have already returned 2, so only 0 or 1 remain here.
    return descriptions.Problems() > 0 ? 1 : 0;
}

}  // namespace formconv
