/*
 * Runs an external tool to completion and returns its exit status and its captured output. RunTool
 * builds the child's environment from the test's own, minus the variables that are unset or
 * replaced, then adds the replacements. It points the child's standard streams at files in a
 * throwaway folder and starts the child with posix_spawn. It waits for the child, reads the files,
 * and the folder is deleted when the call returns.
 */
#include "tool_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "temporary_folder.h"

extern char** environ;

namespace test_support {

namespace {

// posix_spawn's file actions, destroyed on every way out.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    // Overloading unary & lets `&actions` pass straight to the posix_spawn calls as a pointer to
    // the wrapped struct.
    posix_spawn_file_actions_t* operator&() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Without an '=', the whole entry counts as the name.
std::string_view NameOf(std::string_view variable) { return variable.substr(0, variable.find('=')); }

// The test's environment less the variables unset and those set anew, then those set.
std::vector<std::string> EnvironmentFor(const ToolRunOptions& options) {
    std::vector<std::string> environment;
    const auto named = [](const std::vector<std::string>& list, std::string_view name) {
        return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return NameOf(entry) == name; });
    };
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = NameOf(*entry);
        if (!named(options.unset_environment, name) && !named(options.set_environment, name))
            environment.emplace_back(*entry);
    }
    // The set entries go last and any old entry with the same name was dropped above, so each set
    // variable appears exactly once, with its new value.
    environment.insert(environment.end(), options.set_environment.begin(), options.set_environment.end());
    return environment;
}

// The pointers point into `strings`, which must stay alive and unchanged until the spawn is done.
// The final nullptr ends the list the way execve expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments, const ToolRunOptions& options) {
    // Files rather than pipes take what the tool writes: a tool that fills one stream while
    // the other waits to be read cannot hold up the run.
    const TemporaryFolder capture("tool-run");
    const std::string in = (capture / "stdin").string();
    const std::string out = (capture / "stdout").string();
    const std::string err = (capture / "stderr").string();
    // With no input given the child reads an empty file, so it sees end of input at once and never
    // waits on the terminal.
    WriteFile(in, options.standard_input.value_or(""));

    FileActions actions;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    if (options.standard_output >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.standard_output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in order. Here stdout is already the file or the caller's descriptor, so
    // IntoOutput sends stderr to the same place.
    if (options.error_stream == ErrorStream::IntoOutput)
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The folder changes after the opens, so the capture paths are opened before the child's
    // folder changes.
    if (!options.working_folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.working_folder.c_str());

    // This copy exists because Pointers needs writable strings while `arguments` is const.
    std::vector<std::string> argument_strings = arguments;
    std::vector<std::string> environment = EnvironmentFor(options);
    const std::vector<char*> argv = Pointers(argument_strings);
    const std::vector<char*> envp = Pointers(environment);
    ToolRun run;
    pid_t child = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the tool. It returns the
    // error number itself rather than setting errno.
    if (const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data())) {
        run.err = "cannot start " + arguments.front() + ": " + std::strerror(failed);
        return run;
    }
    int status = 0;
    // A signal that interrupts the wait is retried, so the child is always reaped before its files
    // are read.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    // With IntoOutput, `err` stays empty and everything the tool printed is in `out`.
    if (options.error_stream == ErrorStream::Separate) run.err = ReadFile(err);
    return run;
}

}  // namespace test_support
