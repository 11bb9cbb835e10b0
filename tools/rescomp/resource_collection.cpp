/*
 * Reads each script, lets the parser call back once per resource statement, and for each one
 * rejects a type and name already defined, reads the named data file relative to the script's
 * folder and appends the resource. resources_ and input_files_ keep growing across calls, so a
 * duplicate is caught across scripts as well, and each script's path is recorded in input_files_
 * before any of its data files.
 */
#include "resource_collection.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "file_io.h"
#include "script_parser.h"
#include "vcl/name_rules.h"

namespace rescomp {

void ResourceCollection::AddScript(const std::string& script_path) {
    const std::vector<std::uint8_t> script_bytes = ReadWholeFile(script_path);
    input_files_.push_back(script_path);

    const std::filesystem::path script_folder = std::filesystem::path(script_path).parent_path();
    const std::string_view text(reinterpret_cast<const char*>(script_bytes.data()), script_bytes.size());
    ParseScript(text, script_path, [&](const ResourceStatement& statement) {
        // The run-time look-up ignores case, so names differing only in case would shadow each other.
        const auto earlier = std::ranges::find_if(resources_, [&](const Resource& resource) {
            return resource.Type == statement.Type && vcl::SameTextAscii(resource.Name, statement.Name);
        });
        if (earlier != resources_.end())
            throw ScriptError(statement.Where, "duplicate resource " + statement.Type + " " + statement.Name +
                                                   " (first defined at " + earlier->Where.File + ":" +
                                                   std::to_string(earlier->Where.Line) + ")");

        // Under std::filesystem's operator/, an absolute FileName replaces script_folder, so
        // absolute paths are used as given.
        const std::filesystem::path data_file = script_folder / statement.FileName;
        Resource resource{statement.Type, statement.Name, statement.Language, {}, statement.Where};
        try {
            resource.Data = ReadWholeFile(data_file);
        } catch (const std::runtime_error& error) {
            throw ScriptError(statement.Where, error.what());
        }
        input_files_.push_back(data_file.string());
        resources_.push_back(std::move(resource));
    });
}

}  // namespace rescomp
